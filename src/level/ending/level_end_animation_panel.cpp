/*
 * Plays the celebration as one timed routine that starts when the panel is enabled and ends by
 * accepting it. The waits add up to 2.75 seconds: 0.15 + 0.45 + 0.85 + 0.9 + 0.4. The steps
 * between them start animations without awaiting them, so these overlap, and the logo is started
 * by Nubo's clip, not by the clock.
 */
#include "level/ending/level_end_animation_panel.h"

#include "core/panels/ui_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/input/input.h"
#include "engine/tween/graphic_tweens.h"

namespace Systems {
namespace {

constexpr float kTargetFade = 0.86f;
constexpr float kFadeDuration = 0.3f;
constexpr float kAfterRibbonDuration = 0.15f;
constexpr float kAfterLogoDuration = 0.45f;
constexpr float kAfterMoveableFireworksDuration = 0.85f;
constexpr float kAfterFireworksDuration = 0.9f;
constexpr float kAfterAnimationEndDuration = 0.4f;

}  // namespace

void LevelEndAnimationPanel::OnEnable() {
    LevelPanel::OnEnable();
    PlaySequence();
}

void LevelEndAnimationPanel::Update() {
    if (Input::WasKeyPressed(Key::Space)) {
        // Without the stop, the old sequence would run on beside the new one and accept the panel
        // early.
        StopAllRoutines();
        PlaySequence();
    }
    if (Input::WasKeyPressed(Key::R)) Scenes::Load(Scenes::CurrentName());
}

Routine LevelEndAnimationPanel::PlaySequence() {
    Tweens::Fade(imgBG, kTargetFade, kFadeDuration);
    ribbonAnimation->Play(false);
    txt->FadeIn();
    co_await Seconds(kAfterRibbonDuration);

    BringInNubo();
    for (const auto& horn : hornsAnimations) horn->Play(false);
    SoundManager::PlaySound("horn", 0.35f);
    co_await Seconds(kAfterLogoDuration);

    for (const auto& rocket : moveableFireworks)
        rocket->Move([] { SoundManager::PlaySound("firework", 0.2f); });
    co_await Seconds(kAfterMoveableFireworksDuration);

    for (const auto& firework : fireworks) firework->Play();
    SoundManager::PlaySound("firework", 0.35f);
    co_await Seconds(kAfterFireworksDuration);

    ribbonAnimation->PlayOther(false);
    logoAnimation->PlayOther(false);
    txt->FadeOut();
    co_await Seconds(kAfterAnimationEndDuration);

    Accept();
}

void LevelEndAnimationPanel::BringInNubo() {
    const Ref<Object> nubo = nuboLevelWinAnimation->object;
    nubo->SetActive(true);
    // The callbacks run after this function has returned, so they hold their own copies of the
    // references. Nubo is hidden again when the clip is over.
    nuboLevelWinAnimation->PlayEventWithEvent([logo = logoAnimation] { logo->Play(false); }, nullptr,
                                              [nubo] { nubo->SetActive(false); }, false);
}

}  // namespace Systems
