// Plays the fly-ins of all that the last win earned, group by group.
#pragma once

#include "core/common/singleton.h"
#include "meta/start/menu_starter_animation_data.h"

namespace Systems {

// Marks a fly-in, which plays when its object is shown.
class AnimatedObject : public Component {
public:
    explicit AnimatedObject(AnimationType type) : animationType(type) {}

    AnimationType animationType;
};

struct AnimationGroup {
    std::vector<Ref<AnimatedObject>> animationGroup;
    float duration = 0;
    float inGroupDelay = 0;
};

class MenuStarterAnimationController : public MonoSingleton<MenuStarterAnimationController> {
public:
    std::vector<AnimationGroup> animationGroups;
    Ref<Object> leagueAnimation;

    // Waits after starting the seasonal objects' fly-in: the prize bar has the stage until it resumes.
    Task<> PlayStarterAnimations(float animationDelay);
    void ResumeAfterPrizeBar();

    static int SecondsToMS(float seconds) { return static_cast<int>(seconds * 1000); }

    void Update() override;

private:
    bool _isWaitingForPrizeBar = false;
};

}  // namespace Systems
