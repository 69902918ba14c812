/*
 * Flies a reward picture to its target through one shared sequence, with the wind-up point and the
 * reaction on arrival supplied by the derived animators. The clone calls put a copy through that
 * sequence and destroy it afterwards, so the original stays untouched.
 */
#include "economy/flights/reward_flights.h"

#include "core/sound/sound_manager.h"
#include "economy/lives/life_ui.h"
#include "engine/object/clone.h"
#include "engine/tween/tweens.h"

namespace Systems {
namespace {

constexpr float kSamePlace = 0.00001f;
constexpr float kArrivalVolume = 0.4f;

}  // namespace

Task<> RewardAnimator::Animate(Ref<Object> reward) {
    const RewardFlightData& data = Data();
    const Vec3 scale = reward->LocalScale();
    co_await Tweens::Scale(reward, scale * (1 + data.rewardPunchPower), data.punchDuration);
    co_await Tweens::Scale(reward, scale, data.punchDuration);

    // Position and target are read after the punch, so a picture placed just after the call still
    // starts from the right spot.
    const Vec3 target = targetBase.targetTransform->Position();
    co_await Tweens::Move(reward, WindUpPoint(reward->Position(), target), data.mirrorDuration);
    // Runs together with the move, so the picture arrives at scale 1 whatever scale it had before.
    Tweens::Scale(reward, 1, data.moveDuration);
    co_await Tweens::Move(reward, target, data.moveDuration).Easing(data.ease);

    targetBase.Sparkle();
    SoundManager::PlaySound("reward_punch", kArrivalVolume);
    reward->SetActive(false);
    React();
}

Object& RewardAnimator::FlyCopy(const Object& rewardObject, Object* parent) {
    Object& copy = Clone(rewardObject, parent ? *parent : *clonePool);
    copy.SetSize(rewardObject.Size());
    // The flight starts here and goes on after the return; the copy is destroyed at its end, so
    // callers must not keep the reference.
    FlyAway(copy);
    return copy;
}

Task<> RewardAnimator::FlyAway(Ref<Object> copy) {
    co_await Animate(copy);
    Destroy(copy);
}

void RewardAnimator::AnimateClone(const Object& rewardObject, Object* parent) {
    FlyCopy(rewardObject, parent).SetPosition(rewardObject.Position());
}

void RewardAnimator::AnimateCloneWithNonPosition(const Object& rewardObject, Object* parent) {
    FlyCopy(rewardObject, parent);
}

void LifeAnimator::React() {
    // The counter is refreshed on arrival, and skipped when no counter exists.
    if (const auto counter = LifeUIManager::Instance()) counter->UpdateLifeCountOnUI();
    // A punch, because arrivals that overlap must all end at the heart's own size.
    Tweens::PunchScale(targetBase.targetScaleTransform, animationData.targetPunchPower,
                       animationData.targetPunchDuration, 1, 0);
}

Vec3 PlayButtonRewardAnimator::WindUpPoint(Vec3 from, Vec3 target) const {
    const float distance = glm::distance(from, target);
    // Steps straight back from the target: from 300 units above it, a power of 70 leads to 370
    // above. Points that coincide have no direction, and dividing by their distance would spoil
    // the position.
    return distance < kSamePlace ? from : from + (from - target) / distance * animationData.mirrorPower;
}

void PlayButtonRewardAnimator::React() {
    Tweens::ShakeScale(targetBase.targetScaleTransform, animationData.targetShakePower,
                       animationData.shakeDuration);
}

}  // namespace Systems
