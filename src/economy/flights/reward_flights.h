// The flights of rewards that are not coins: lives go to the life counter, all else to the play button. The
// picture swells, winds up, flies, and is switched off on arrival; its owner destroys it.
#pragma once

#include <functional>

#include "core/common/singleton.h"
#include "economy/flights/reward_target.h"
#include "engine/tween/ease.h"

namespace Systems {

// Times are seconds, powers are fractions of a scale.
struct RewardFlightData {
    float rewardPunchPower = 0.2f;
    float punchDuration = 0.1f;
    float mirrorPower = 0;  // How far it winds up.
    float mirrorDuration = 0.15f;
    float moveDuration = 0.4f;
    Ease ease = Ease::InQuad;
};

struct LifeAnimationData : RewardFlightData {
    float targetPunchPower = 0.3f;
    float targetPunchDuration = 0.24f;
};

struct PlayButtonRewardAnimationData : RewardFlightData {
    float targetShakePower = 0.12f;
    float shakeDuration = 0.3f;
};

class RewardAnimator : public Component {
public:
    Ref<Object> clonePool;
    RewardTargetBase targetBase;

    // It ends when the reward has reached its target and is hidden.
    Task<> Animate(Ref<Object> reward);
    // These fly a copy, made under the parent or else in the clone pool.
    void AnimateClone(const Object& rewardObject, Object* parent = nullptr);
    void AnimateCloneWithNonPosition(const Object& rewardObject, Object* parent = nullptr);

protected:
    virtual const RewardFlightData& Data() const = 0;
    virtual Vec3 WindUpPoint(Vec3 from, Vec3 target) const = 0;
    virtual void React() = 0;

private:
    Object& FlyCopy(const Object& rewardObject, Object* parent);
    Task<> FlyAway(Ref<Object> copy);
};

class LifeAnimator : public MonoSingleton<LifeAnimator, RewardAnimator> {
public:
    LifeAnimationData animationData{{.mirrorPower = 0.07f}};  // A share of the target's position.

private:
    const RewardFlightData& Data() const override { return animationData; }
    Vec3 WindUpPoint(Vec3 from, Vec3 target) const override {
        return from - target * animationData.mirrorPower;
    }
    void React() override;
};

class PlayButtonRewardAnimator : public MonoSingleton<PlayButtonRewardAnimator, RewardAnimator> {
public:
    PlayButtonRewardAnimationData animationData{{.mirrorPower = 70}};  // Canvas units.

    void AnimateClonePurchaseSystem(const Object& rewardObject, Object* parent) {
        AnimateClone(rewardObject, parent);
    }

private:
    const RewardFlightData& Data() const override { return animationData; }
    Vec3 WindUpPoint(Vec3 from, Vec3 target) const override;
    void React() override;
};

}  // namespace Systems
