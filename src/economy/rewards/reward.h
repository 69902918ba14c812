// One reward out of a chest: it floats while it waits, and knows which counter it flies to.
#pragma once

#include "core/record/reward_info.h"
#include "engine/object/template.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"

namespace Systems {

class Reward : public Component {
public:
    enum class RewardType { Booster, Life, Coin };

    RewardType rewardType = RewardType::Booster;
    int amount = 0;
    Ref<Object> reward;  // The picture that moves.
    Ref<Object> holder;  // Its place in a row. Destroying it removes the whole reward.
    Ref<Text> tmp;
    Ref<Object> textFrame;
    Template particle;

    void DoFloatAnimation();
    void EndTween() { _tween.Kill(); }
    void SpawnParticle() { Instantiate(particle, *holder); }

private:
    Tween _tween;
};

namespace RewardSet {

// The template of a chest's reward; empty for gems, lives and unknown keys, which no chest holds.
Template GetReward(const RewardInfo& info);

}  // namespace RewardSet
}  // namespace Systems
