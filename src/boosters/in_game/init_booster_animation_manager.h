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

    // `action`, which may be empty, runs at the animation's high point; each ends when play has resumed.
    Task<> ActivateLightning(Action action) { return Play(lightning, ease, std::move(action)); }
    Task<> ActivateMushroom(Action action) { return Play(mushroom, ease, std::move(action)); }
    Task<> ActivateFreezeTime(Action action) { return Play(freezeTime, scaleEase, std::move(action)); }

private:
    void Update() override;
    Task<> Play(Template animation, Ease shrinkEase, Action action);
    Task<> SlideOut(Ref<Object> animation, Ease shrinkEase);
};

}  // namespace Systems
