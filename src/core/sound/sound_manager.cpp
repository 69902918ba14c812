/*
 * Plays music and effects through one source each, and keeps their muting in step with the saved
 * settings. A change of active scene silences the old track and starts SwitchMusic, which picks
 * the level or menu track; a map that has music of its own replaces it through ChangeToMapMusic.
 * Tracks come in softly because PlayMusic only sets a target volume, and Update moves the source
 * towards it frame by frame.
 */
#include "core/sound/sound_manager.h"

#include "core/record/data_manager.h"
#include "core/scenes/scene_ids.h"
#include "engine/tween/tweens.h"
#include "meta/maps/meta_data_manager.h"
#include "meta/maps/meta_map_spawner.h"

namespace Systems {
namespace {

// Multiplied by a fade speed: a climb from 0 to 1 takes 0.3 / 0.1 = 3 seconds in a level and 0.3 /
// 0.5 = 0.6 seconds elsewhere.
constexpr float kRampPerSecond = 1 / 0.3f;
constexpr float kLevelFadeSpeed = 0.1f;
constexpr float kMenuFadeSpeed = 0.5f;
constexpr int kLevelMusicDelayMs = 500;
constexpr int kMapMusicDelayMs = 1000;
constexpr float kEffectFadeInSeconds = 1;

void Toggle(AudioSource& source, PlayerDataType key, const Event<bool>& onSetActive) {
    // The new state is read from the old one: a muted source is about to be on, which is saved as
    // 1.
    const bool isOn = source.IsMuted();
    source.SetMuted(!isOn);
    DataManager::SaveToPlayerState(key, isOn ? 1 : 0);
    onSetActive(isOn);
}

}  // namespace

void SoundManager::PlaySound(AudioClip clip, float volume) {
    if (const auto manager = Instance()) manager->effectsSource->PlayOneShot(clip, volume);
    _lastPlayedEffectClip = clip;
}

bool SoundManager::CheckClipPlaying(AudioClip clip) {
    // Only the latest clip is remembered, so after clips A and B a question about A gets false,
    // even if A can still be heard.
    return clip == _lastPlayedEffectClip && Instance() && Instance()->effectsSource->IsPlaying();
}

void SoundManager::PlayFadeInSound(AudioClip clip, float targetVolume) {
    PlaySound(clip, targetVolume);
    // The fade moves the volume of the source that effects share, from 0 to 1, while targetVolume
    // goes with the clip itself.
    effectsSource->SetVolume(0);
    Tweens::Value(*this, 0, 1, kEffectFadeInSeconds,
                  [this](float volume) { effectsSource->SetVolume(volume); });
}

void SoundManager::PlayMusic() {
    _musicVolumeTarget = _defaultMusicVolume;
    musicSource->Play();
}

void SoundManager::PlayMusic(AudioClip clip) {
    musicSource->clip = clip;
    PlayMusic();
}

void SoundManager::TurnOffMusic() {
    // Listeners hear only of a real change. Unlike ToggleMusic, this leaves the saved setting
    // alone.
    if (musicSource->IsMuted()) return;
    musicSource->SetMuted(true);
    OnMusicSetActive(false);
}

Task<> SoundManager::ChangeToMapMusic(AudioClip clip) {
    const Ref<Object> scene = Scenes::Current();
    StopMusic();
    co_await Delay(kMapMusicDelayMs);
    if (!scene) co_return;  // The player has left the map meanwhile.
    PlayMusic(clip);
    DecideMusic();
}

void SoundManager::ToggleEffects() {
    Toggle(*effectsSource, PlayerDataType::effects, OnEffectsSetActive);
}

void SoundManager::ToggleMusic() {
    Toggle(*musicSource, PlayerDataType::music, OnMusicSetActive);
}

bool SoundManager::SoundCheck(SoundType type) {
    const auto key = type == SoundType::Music ? PlayerDataType::music : PlayerDataType::effects;
    // On the splash scene the answer is false whatever the settings say.
    return !kSplashScene.IsCurrent() && DataManager::LoadFromPlayerState(key) == 1;
}

void SoundManager::Awake() {
    // Taken before any fade moves the volume, as this is the level that PlayMusic climbs back to.
    _defaultMusicVolume = musicSource->Volume();
    Scenes::OnActiveSceneChanged.Subscribe(*this, &SoundManager::OnActiveSceneChanged);
    MetaMapSpawner::OnMetaMapSpawned.Subscribe(*this, [this] {
        const std::string key = MetaDataManager::GetCurrentMapAddress() + MetaMusicLoader::kExtension;
        if (const auto music = MetaMusicLoader::TryGetMetaMusic(key)) ChangeToMapMusic(*music);
    });
}

void SoundManager::Update() {
    const float volume = musicSource->Volume();
    if (volume == _musicVolumeTarget) return;
    const float step = Time::DeltaTime() * kRampPerSecond * _fadeSpeed;
    // The cap makes a rising volume land exactly on the target, which is what ends the ramp in the
    // test above. A volume already above a positive target drops to it in one step.
    musicSource->SetVolume(_musicVolumeTarget > 0 ? std::min(volume + step, _musicVolumeTarget)
                                                  : volume - step);
}

void SoundManager::OnActiveSceneChanged(const std::string& scene) {
    StopMusic();
    // A switch to level music waits half a second first. If the player leaves within it, the old
    // switch must not start the level's track in the next scene.
    _musicChange.Stop();
    _musicChange = SwitchMusic(scene == kGameScene.name || scene == kGameTutorialScene.name);
    DecideEffects();
}

Task<> SoundManager::SwitchMusic(bool isLevel) {
    _fadeSpeed = isLevel ? kLevelFadeSpeed : kMenuFadeSpeed;
    if (isLevel) co_await Delay(kLevelMusicDelayMs);
    // Starts the new track from silence; PlayMusic then sets the target, and Update does the
    // climbing.
    musicSource->SetVolume(0);
    StopSound();
    DecideMusic();
    PlayMusic(isLevel ? gameMusic : menuMusic);
}

void AddSoundManager(Object& parent) {
    auto& sound = parent.AddChild("SoundManager").Add<SoundManager>();
    sound.menuMusic = "menu_music";
    sound.gameMusic = "game_music";
    // Separate sources let music and effects be muted apart from each other, and only the music
    // loops.
    sound.musicSource = sound.object.AddChild("Music").Add<AudioSource>(AudioSource::Settings{.loop = true});
    sound.effectsSource = sound.object.AddChild("Effects").Add<AudioSource>();
}

}  // namespace Systems
