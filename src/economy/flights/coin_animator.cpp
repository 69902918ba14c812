/*
 * Plays the gain of coins as a flight from a reward to the counter. Animate shrinks the picture
 * and hands over to AnimateCoins, which launches pooled coins one by one; their arrivals start the
 * counting that Update carries out frame by frame. A shared Flight record counts the arrivals of
 * one launch and ends its task, while the counting values belong to the animator and are replaced
 * by a newer flight.
 */
#include "economy/flights/coin_animator.h"

#include "engine/async/wait.h"
#include "engine/base/random.h"
#include "engine/object/clone.h"
#include "engine/tween/tweens.h"

namespace Systems {
namespace {

constexpr float kSprayAfterShareOfShrink = 0.05f;

}  // namespace

void CoinAnimation::PlayCoinAnimation(Vec3 from, Vec3 target, const CoinAnimationData& data,
                                      Tween::Callback onArrival) {
    // Finishing the old flight hides this coin and reports its arrival, so it has to come before
    // the coin is switched on and placed again.
    _flight.Complete();
    object.SetActive(true);
    object.SetLocalPosition(from);
    object.SetLocalScale(0);
    _flight = Tweens::Sequence(*this)
                  .Append(Tweens::Scale(object, 1, data.spawnDuration).Easing(Ease::OutBack))
                  .Append(Tweens::MoveY(object, object.Position().y - data.gravity, data.waitDuration))
                  .Append(Tweens::Move(object, target, data.moveDuration).Easing(data.ease))
                  .OnComplete([this, onArrival = std::move(onArrival)] {
                      object.SetActive(false);
                      onArrival();
                  });
}

void CoinAnimator::Awake() {
    DefaultSpawnPositionCenter = coinPool->object.Position();
    _spawnPosition = animationData.spawnPositionCenter;
    // The resting size is kept once, so that swells which overlap still settle at it.
    _targetScale = targetBase.targetScaleTransform->LocalScale();
}

Task<> CoinAnimator::Animate(Ref<Object> item, int oldVal, int newVal, bool isCustomTransform) {
    const CoinAnimationData& data = animationData;
    const Vec3 centre = isCustomTransform ? GetScreenPos(*item) : data.spawnPositionCenter;
    // While an earlier gain is still being counted, the number is left alone so that it doesn't
    // jump.
    if (newVal > oldVal && !isTextUpdate) targetText->SetNumber(oldVal);
    Tweens::Scale(item, item->LocalScale() * (1 + data.largeCoinPunchPower), data.largeCoinPunchDuration);
    Tweens::Scale(item, 0, data.largeCoinDisappearDuration).Delay(data.largeCoinPunchDuration);
    // With the default times this waits 0.15 + 0.25 * 0.05 = 0.1625 seconds, so the spray begins
    // while the picture is still shrinking.
    co_await Tweens::Sequence(*this).Wait(data.largeCoinPunchDuration +
                                          data.largeCoinDisappearDuration * kSprayAfterShareOfShrink);
    // Set after the wait, right before AnimateCoins takes it, so that another Animate running
    // meanwhile can't swap the centre.
    _spawnPosition = centre;
    co_await AnimateCoins(oldVal, newVal);
}

Task<> CoinAnimator::AnimateCoins(int oldVal, int newVal) {
    // Takes the centre and puts the default back, even when nothing was gained, so a custom centre
    // serves one spray.
    const Vec3 centre = std::exchange(_spawnPosition, animationData.spawnPositionCenter);
    if (newVal <= oldVal) co_return;
    targetLift->SetEnabled(true);
    oldValue = oldVal;
    newValue = newVal;
    // One small coin stands for one gained coin until the pool runs out: with a pool of 14, a gain
    // of 3 sends 3 and a gain of 150 sends 14.
    const int coinCount = std::min(newVal - oldVal, coinPool->pools.front().poolSize);
    const auto flight = std::make_shared<Flight>(Flight{coinCount, 0, {}});
    SoundManager::PlaySound(coinSpawnClip);
    for (int i = 0; i < coinCount; ++i) {
        if (i > 0) co_await Seconds(animationData.coinSpawnGap);
        SpawnCoin(centre, flight);
    }
    co_await flight->arrived.GetTask();
}

void CoinAnimator::SpawnCoin(Vec3 centre, const std::shared_ptr<Flight>& flight) {
    const Vec3 from = centre + Vec3(Random.InsideUnitCircle() * animationData.spawnPositionRadius, 0);
    coinPool->GetPooledObject(0)->Get<CoinAnimation>()->PlayCoinAnimation(
        from, targetBase.targetTransform->Position(), animationData,
        [this, flight] { OnCoinArrived(*flight); });
}

void CoinAnimator::OnCoinArrived(Flight& flight) {
    const Ref<Object> target = targetBase.targetScaleTransform;
    targetBase.Sparkle();
    SoundManager::PlaySound(coinArrivalClip);
    const bool isFirst = flight.coinIdx++ == 0;
    const bool isLast = flight.coinIdx == flight.coinCount;
    if (isFirst) {
        StartTextAnimation(flight.coinCount);
        Tweens::Scale(target, _targetScale * (1 + animationData.punchPower), animationData.punchDuration);
    }
    if (isLast) {
        // A lone coin is both first and last, so the shrink waits for its swell to end instead of
        // running against it.
        Tweens::Scale(target, _targetScale, animationData.punchDuration)
            .Delay(isFirst ? animationData.punchDuration : 0);
        flight.arrived.Succeed();
    }
}

void CoinAnimator::StartTextAnimation(int coinCount) {
    // A gain of 150 carried by 14 coins is counted in 0.04 * 14 = 0.56 seconds, about 268 a
    // second.
    textSpeed = (newValue - oldValue) / (animationData.textUpdateDuration * static_cast<float>(coinCount));
    isTextUpdate = true;
}

void CoinAnimator::Update() {
    if (!isTextUpdate) return;
    // The cap makes the count land exactly on the new value, which also ends the update and lowers
    // the counter again.
    oldValue = std::min(oldValue + Time::DeltaTime() * textSpeed, newValue);
    isTextUpdate = oldValue < newValue;
    targetText->SetNumber(static_cast<int>(oldValue));
    targetLift->SetEnabled(isTextUpdate);
}

void CoinAnimator::AnimateClone(const Object& rewardObject, int oldVal, int newVal) {
    Object& copy = Clone(rewardObject, object);
    copy.SetSize(rewardObject.Size());
    copy.SetPosition(rewardObject.Position());
    AnimateCopy(copy, oldVal, newVal);
}

Task<> CoinAnimator::AnimateCloneWithNonPosition(const Object& rewardObject, int oldVal, int newVal) {
    Object& copy = Clone(rewardObject, object);
    copy.SetSize(rewardObject.Size());
    return AnimateCopy(copy, oldVal, newVal);
}

Task<> CoinAnimator::AnimateCopy(Object& copy, int oldVal, int newVal) {
    const Task<> flight = Animate(copy, oldVal, newVal);
    // The copy goes when its shrinking ends, after 0.4 seconds by default. The coins fly on
    // without it, because Animate doesn't touch the picture after its wait.
    DestroyAfter(&copy, animationData.largeCoinPunchDuration + animationData.largeCoinDisappearDuration);
    return flight;
}

Task<> CoinAnimator::TargetToMarginAndAnimate(Ref<Object> item, int oldVal, int newVal) {
    co_await Tweens::Move(item, Vec3(0), animationData.moveDuration).Easing(Ease::InSine).OwnedBy(*this);
    co_await Animate(item, oldVal, newVal);
}

}  // namespace Systems
