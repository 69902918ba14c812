// Flies a reward along a path of anchors into an icon.
#pragma once

#include <vector>

#include "core/common/singleton.h"

namespace Systems {

enum class MenuRewardType { None, FloatingStar, SeasonalObject, Gem, ChestStar, Level };

struct FloatingRewardReference {
    Ref<Object> targetTransform;
    Ref<Object> reward;  // What flies. Its first child is a trail.
    std::vector<Ref<Object>> path;
    Ref<Object> particle;  // Shown on arrival.
};

class RewardPathAnimations : public MonoSingleton<RewardPathAnimations> {
public:
    float punchPower = 0.25f;
    float appearTime = 0.3f;
    float punchTime = 0.25f;
    float pathTime = 0.7f;

    Task<> PlayDefaultPathAnimation(FloatingRewardReference data);
    Task<> PlayStarAnimation(FloatingRewardReference data);  // It spins as it flies.
    // The prize bar stands on the panel while the reward appears.
    Task<> PlaySeasonalObjectAnimation(FloatingRewardReference data, Ref<Object> appearPanel,
                                       Ref<Object> prizeBar);

private:
    Task<> PlayPathAnimation(FloatingRewardReference data);
};

}  // namespace Systems
