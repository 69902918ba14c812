/*
 * Sends a burst of freshly made coins along a fixed path to the counter and raises its number with
 * each arrival. PrepareCoinSpawnAnimation must come before InstantiateCoin, which works out the
 * share of each coin from the amounts stored there. The first coin also pops up and sets off the
 * sparkles at both ends.
 */
#include "economy/flights/ui_coin_spawner.h"

#include "core/sound/sound_manager.h"
#include "engine/async/wait.h"
#include "engine/tween/tweens.h"

namespace Systems {
namespace {

constexpr int kSparkles = 3;
constexpr float kSparkleSeconds = 1;
constexpr float kCoinGap = 0.1f;
constexpr float kPopScale = 1.2f;
constexpr float kPathPace = 1.75f;
constexpr float kArrivalVolume = 0.2f;
constexpr float kSwell = 0.2f;
constexpr float kSwellSeconds = 0.1f;

}  // namespace

Routine DoPathUIObjectBase::StarSparkleInstantiate(int count, Anchors anchors, float delay) {
    co_await Seconds(delay);
    if (anchors.empty()) co_return;
    // The number of templates limits the sparkles, so asking for 3 with one template gives 1. When
    // anchors run short, the last one is used again.
    for (size_t i = 0; i < std::min<size_t>(count, starParticles.size()); ++i) {
        const Vec3 position = anchors[std::min(i, anchors.size() - 1)]->Position();
        DestroyAfter(&Instantiate(starParticles[i], object, position), kSparkleSeconds);
    }
}

void UICoinSpawner::Start() {
    // The path is fixed here, so anchors that move later don't bend it.
    for (const Ref<Object>& anchor : bezier) waypoints.push_back(anchor->Position());
    targetScaletransform = targetTransform->LocalScale();
}

void UICoinSpawner::PrepareCoinSpawnAnimation(int currentCoin, int endCoin) {
    beforeBuyCoinAmount = currentCoin;
    coinThreshold = endCoin;
    isCoinAnimation = true;
}

Routine UICoinSpawner::InstantiateCoin(int count) {
    // Worked out once up front, because arrivals change the starting amount while coins are still
    // being launched. A count of zero would otherwise divide by zero.
    const int step = count == 0 ? 0 : (coinThreshold - beforeBuyCoinAmount) / count;
    for (int i = 0; i < count; ++i) {
        Fly(i == 0, i == count - 1, step);
        // The first coin spends two quarters of the arrive time popping up, so the second waits
        // that half as well and follows 0.1 seconds behind it.
        co_await Seconds(i == 0 ? starArriveTime / 2 + kCoinGap : kCoinGap);
    }
    isCoinAnimation = false;
}

Task<> UICoinSpawner::Fly(bool isFirst, bool isLast, int step) {
    Object& coin = Instantiate(objectUI, object, spawnTransform->Position());
    if (isFirst) {
        coin.SetLocalScale(0);
        co_await Tweens::Scale(coin, kPopScale, starArriveTime / 4).Easing(Ease::Linear);
        StarSparkleInstantiate(kSparkles, startParticleLocations, starArriveTime / 6);
        co_await Tweens::Scale(coin, 1, starArriveTime / 4).Easing(Ease::Linear);
    }
    co_await Tweens::Path(coin, waypoints, starArriveTime / kPathPace).Easing(Ease::Linear);

    // The last coin sets the exact total, making up for the rounded share: from 100 to 250 with 4
    // coins the number goes 137, 174, 211, 250.
    beforeBuyCoinAmount = isLast ? coinThreshold : beforeBuyCoinAmount + step;
    coinText->SetNumber(beforeBuyCoinAmount);
    if (isFirst) StarSparkleInstantiate(kSparkles, endParticleLocation, 0.01f);
    SoundManager::PlaySound(starAudioClip, kArrivalVolume);
    Tweens::Sequence(*this)
        .Append(Tweens::Scale(targetTransform, targetTransform->LocalScale() + kSwell, kSwellSeconds))
        .Append(Tweens::Scale(targetTransform, targetScaletransform, kSwellSeconds));
    Destroy(coin);
}

}  // namespace Systems
