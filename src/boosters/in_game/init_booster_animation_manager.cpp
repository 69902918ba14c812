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
    if (Input::WasKeyPressed(Key::Q)) ActivateLightning({}, {});
    if (Input::WasKeyPressed(Key::W)) ActivateMushroom({}, {});
    if (Input::WasKeyPressed(Key::E)) ActivateFreezeTime({}, {});
}

void InitBoosterAnimationManager::Play(const Template& animation, Ease shrinkEase, Action action,
                                       Action onComplete) {
    objPanel->object.SetActive(true);
    Tweens::Fade(objPanel, kBackdropAlpha, kFadeSeconds);
    UIManager::StopTime();

    auto& shown = Instantiate<BaseSpineAnimation>(animation, BaseCanvas::Instance()->object);
    const auto atHighPoint = [this, action] {
        Tweens::Fade(objPanel, 0, kFadeSeconds);  // So that the effect on the heap is seen.
        if (action) action();
    };
    const auto atEnd = [this, &shown, shrinkEase, onComplete] {
        SlideOut(shown.object, shrinkEase, onComplete);
    };
    shown.PlayEventWithEvent(atHighPoint, atEnd, nullptr, false);
}

Task<> InitBoosterAnimationManager::SlideOut(Ref<Object> animation, Ease shrinkEase, Action onComplete) {
    Tweens::Scale(animation, 0, scaleDuration).Easing(shrinkEase);
    co_await Tweens::AnchorMoveX(animation, kOffScreenX, duration).Easing(ease);
    Destroy(animation);
    objPanel->object.SetActive(false);
    UIManager::StartTime();
    if (onComplete) onComplete();
}

}  // namespace Systems
