/*
 * Plays one entrance at a time from start to finish as a coroutine. Play raises the backdrop,
 * stops time and waits for the animation's end; SlideOut then clears the screen and starts time
 * again. The caller's action runs in between, at the high point, while time is still stopped.
 */
#include "boosters/in_game/init_booster_animation_manager.h"

#include "core/panels/base_canvas.h"
#include "core/panels/ui_manager.h"
#include "core/widgets/spine_animations.h"
#include "engine/base/build.h"
#include "engine/input/input.h"
#include "engine/tween/graphic_tweens.h"

namespace Systems {
namespace {

constexpr float kOffScreenX = 2000;
constexpr float kBackdropAlpha = 0.6f;
constexpr float kFadeSeconds = 0.25f;

}  // namespace

void InitBoosterAnimationManager::Update() {
    if (!kIsDebugBuild) return;
    // An empty action shows the entrance without its effect, its cost or its report.
    if (Input::WasKeyPressed(Key::Q)) ActivateLightning({});
    if (Input::WasKeyPressed(Key::W)) ActivateMushroom({});
    if (Input::WasKeyPressed(Key::E)) ActivateFreezeTime({});
}

// Template and action are taken by value, because the coroutine goes on after the caller's
// arguments are gone.
Task<> InitBoosterAnimationManager::Play(Template animation, Ease shrinkEase, Action action) {
    objPanel->object.SetActive(true);
    Tweens::Fade(objPanel, kBackdropAlpha, kFadeSeconds);
    UIManager::StopTime();

    auto& shown = Instantiate<BaseSpineAnimation>(animation, BaseCanvas::Instance()->object);
    const auto atHighPoint = [this, action] {
        Tweens::Fade(objPanel, 0, kFadeSeconds);  // So that the effect on the heap is seen.
        if (action) action();
    };
    const Ref<Object> shownObject = shown.object;
    // Turns the animation's end callback into something the coroutine can await.
    const TaskSource<> ended;
    shown.PlayEventWithEvent(
        atHighPoint, [ended] { ended.Succeed(); }, nullptr, false);
    co_await ended.GetTask();
    co_await SlideOut(shownObject, shrinkEase);
}

Task<> InitBoosterAnimationManager::SlideOut(Ref<Object> animation, Ease shrinkEase) {
    // The shrink is not awaited. If scaleDuration were longer than duration, the object would be
    // destroyed before it had finished shrinking.
    Tweens::Scale(animation, 0, scaleDuration).Easing(shrinkEase);
    co_await Tweens::AnchorMoveX(animation, kOffScreenX, duration).Easing(ease);
    Destroy(animation);
    objPanel->object.SetActive(false);
    UIManager::StartTime();
}

}  // namespace Systems
