/*
 * Plays the celebration of a completed map and closes it in two stages. OnEnable starts Play,
 * which runs the show in timed steps and ends in DeActivate; a tap gets there sooner. DeActivate
 * empties the map and raises OnPanelAnimationCompleted, upon which MetaItemViewer raises the
 * buildings again and calls CompleteMetaAnimation. Only that last step destroys the panel, so the
 * object has to outlive its own closing.
 */
#include "meta/maps/areas/meta_end_animation_panel.h"

#include "core/panels/ui_manager.h"
#include "engine/base/build.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/object/scenes.h"
#include "engine/tween/graphic_tweens.h"
#include "meta/animation/meta_ui_clean_animation.h"
#include "meta/maps/meta_map_spawner.h"

namespace Systems {
namespace {

constexpr float kSparkleSeconds = 0.5f;
constexpr float kSparkleVolume = 0.3f;
constexpr float kFireworkVolume = 0.5f;

}  // namespace

void MetaEndAnimationPanel::OnEnable() {
    BasePanel::OnEnable();
    _playing = Play();
}

void MetaEndAnimationPanel::Update() {
    if (!areDeveloperAidsOn) return;
    if (Input::WasKeyPressed(Key::Space)) {
        // The old run must stop first, or two would play over each other.
        _playing.Stop();
        _playing = Play();
    }
    if (Input::WasKeyPressed(Key::R)) Scenes::Load(Scenes::CurrentIndex());
}

// With the default durations the waits add up to 0.5 + 0.3 + 1.1 + 1.5 + 0.4 = 3.8 seconds before
// the panel closes by itself.
Routine MetaEndAnimationPanel::Play() {
    MetaUICleanAnimation::Instance()->MoveClean();
    _celebrating = UIManager::HoldBlocker();
    Tweens::Fade(imgBG, targetFade, fadeDuration);
    SoundManager::PlaySound("horn", kFireworkVolume);
    logoAnimation->Play(false);
    nuboAreaCompletedAnimation->Play(false);
    co_await Seconds(afterLogoDuration);

    ribbonAnimation->Play(false);
    txt->FadeIn();
    co_await Seconds(afterRibbonDuration);

    SoundManager::PlaySound("firework", kFireworkVolume);
    for (const Ref<MoveableFirework>& firework : moveableFireworks) firework->Move();
    co_await Seconds(afterMoveableFireworksDuration);

    SoundManager::PlaySound("firework", kFireworkVolume);
    for (const Ref<Firework>& firework : fireworks) firework->Play();
    co_await Seconds(afterFireworksDuration);

    ribbonAnimation->PlayOther(false);
    txt->FadeOut();
    logoAnimation->PlayOther(false);
    co_await Seconds(afterAnimationEndDuration);
    DeActivate();
}

void MetaEndAnimationPanel::OnPointerUp() {
    Log::Info("pressed");
    DeActivate();
}

void MetaEndAnimationPanel::DeActivate() {
    BasePanel::DeActivate();
    // The map is emptied before the event, because the listener starts to raise its buildings
    // again.
    MetaMapSpawner::SpawnedMetaMap->ResetMap();
    OnPanelAnimationCompleted(MetaMapSpawner::SpawnedMetaMap, this);
}

Task<> MetaEndAnimationPanel::CompleteMetaAnimation() {
    _celebrating.Release();
    const std::vector<Ref<MetaItem>> items = MetaMapSpawner::SpawnedMetaMap->GetAllItems();
    co_await Seconds(kSparkleSeconds);
    std::vector<Ref<Object>> sparkles;
    for (const Ref<MetaItem>& item : items) {
        if (item) sparkles.push_back(Instantiate(sparkle, item->object));
    }
    SoundManager::PlaySound(sparkleAudioClip, kSparkleVolume);
    co_await Seconds(kSparkleSeconds);

    for (const Ref<Object>& each : sparkles) Destroy(each);
    OnMetaAnimationCompleted();
    MetaUICleanAnimation::Instance()->MoveDefault();
    // Comes last, because the steps above still use the panel's members.
    Destroy(object);
}

}  // namespace Systems
