// Pauses play and presents a pre-level booster across the screen.
#pragma once

#include "core/common/singleton.h"
#include "engine/object/template.h"
#include "engine/tween/ease.h"
#include "engine/ui/image.h"

namespace Systems {

class InitBoosterAnimationManager : public MonoSingleton<InitBoosterAnimationManager> {
public:
    using Action = std::function<void()>;

    Template lightning, mushroom, freezeTime;  // Each has a BaseSpineAnimation.
    Ref<Image> objPanel;                       // The backdrop.
    float duration = 1;                        // Of the slide off the screen.
    float scaleDuration = 1;
    Ease ease = kDefaultEase;
    Ease scaleEase = kDefaultEase;  // For the freeze's shrinking only.

    // `action` runs at the animation's high point, `onComplete` when play has resumed. Both may be empty.
    void ActivateLightning(Action action, Action onComplete) { Play(lightning, ease, action, onComplete); }
    void ActivateMushroom(Action action, Action onComplete) { Play(mushroom, ease, action, onComplete); }
    void ActivateFreezeTime(Action action, Action onComplete) {
        Play(freezeTime, scaleEase, action, onComplete);
    }

private:
    void Update() override;
    void Play(const Template& animation, Ease shrinkEase, Action action, Action onComplete);
    Task<> SlideOut(Ref<Object> animation, Ease shrinkEase, Action onComplete);
};

}  // namespace Systems
