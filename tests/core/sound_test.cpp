/*
 * Checks sound through what the audio and device layers recorded: music volume across scenes, the
 * player's switches, and repeated clips. The first test builds just the sound manager with bare
 * scenes, and the others start the whole menu.
 */
#include "core/record/save_manager.h"
#include "core/scenes/scene_ids.h"
#include "core/sound/sound_components.h"
#include "engine/audio/audio.h"
#include "platform/device/device.h"
#include "support/game_test.h"

namespace Systems {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Sound = GameTest;

TEST_F(Sound, ALevelsMusicRisesSlowlyAndNoLateMapMusicReplacesIt) {
    for (const SceneId scene : {kMenuScene, kGameScene}) Scenes::Add({scene.name, [](Object&) {}});
    Build(Scenes::Persistent(), "Systems", AddSoundManager);
    SoundManager& sound = *SoundManager::Instance();
    Scenes::Load(kMenuScene.name);
    Wait(0.7f);
    EXPECT_EQ(sound.musicSource->Volume(), 1);

    // Asked for right before the level loads, so it could arrive late and replace the level's
    // music.
    sound.ChangeToMapMusic("island_music");
    Scenes::Load(kGameScene.name);
    Wait(2);
    EXPECT_EQ(sound.musicSource->clip, sound.gameMusic);
    // After two seconds the level's music is still at half volume, whereas the menu's was full
    // within 0.7.
    EXPECT_NEAR(sound.musicSource->Volume(), 0.5, 0.03);
}

TEST_F(Sound, TheSwitchesFollowTheRecordAlsoWhenAnotherIsAdopted) {
    StartInMenu({.record = R"({"music": 0, "effects": 0, "vibration": 0})"});
    SoundManager& sound = *SoundManager::Instance();
    Tap("Shop");
    EXPECT_THAT(Audio::TakePlayed(), IsEmpty());
    EXPECT_THAT(Device::TakeRequests(), IsEmpty());

    // The adopted default record has all three switches on, and the sources must follow without a
    // restart.
    SaveManager::SwitchDefaultPlayerDataStates();
    EXPECT_FALSE(sound.musicSource->IsMuted() || sound.effectsSource->IsMuted());
    for (const char* name : {"default", "handheld", "Light", "light"})
        VibrationManager::TriggerTapticByName(name);
    // Four names give two requests.
    EXPECT_THAT(Device::TakeRequests(), ElementsAre("vibrate Default", "vibrate Light"));

    sound.ToggleMusic();
    VibrationManager::ToggleVibration();
    // Toggling writes to the record too; effects keeps the 1 it was adopted with.
    EXPECT_EQ(std::tuple(Player().music, Player().effects, Player().vibration), std::tuple(0, 1, 0));
}

TEST_F(Sound, AnObjectsSoundDoesNotStackOnItself) {
    StartInMenu();
    Audio::TakePlayed();
    for (const char* clip : {"coin", "coin", "gem", "coin"}) {
        Scenes::Current().AddChild("Ringing").Add<PlaySoundOnEnable>(clip, 0.5f, true);
    }
    // The second coin directly after the first is dropped, but a coin after the gem plays again.
    EXPECT_THAT(Audio::TakePlayed(), ElementsAre("coin", "gem", "coin"));
}

}  // namespace
}  // namespace Systems
