// The flight of coins that were gained in the menu: the reward's picture swells and shrinks away, small coins
// pop up around it and fly into the coin counter, and the counter counts up.
#pragma once

#include <functional>

#include "core/common/singleton.h"
#include "core/sound/sound_manager.h"
#include "economy/flights/reward_target.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

namespace Systems {

// Times are seconds, powers are fractions of a scale, lengths are canvas units.
struct CoinAnimationData {
    float largeCoinPunchPower = 0.25f;
    float largeCoinPunchDuration = 0.15f;
    float largeCoinDisappearDuration = 0.25f;
    float spawnDuration = 0.15f;
    float waitDuration = 0.15f;
    float moveDuration = 0.5f;
    float punchDuration = 0.12f;
    Ease ease = Ease::InCubic;
    float gravity = 40;  // How far a coin drops before it flies.
    float punchPower = 0.25f;
    Vec3 spawnPositionCenter{0};
    float spawnPositionRadius = 130;
    float coinSpawnGap = 0.03f;
    float textUpdateDuration = 0.04f;  // For each small coin.
};

// On each pooled small coin.
class CoinAnimation : public Component {
public:
    // A coin that is still on its way arrives at once, so no flight ever misses one.
    void PlayCoinAnimation(Vec3 from, Vec3 target, const CoinAnimationData& data, Tween::Callback onArrival);

private:
    Tween _flight;
};

class CoinAnimator : public MonoSingleton<CoinAnimator> {
public:
    using Callback = std::function<void()>;

    Ref<ObjectPool> coinPool;  // Its size is the most coins of one flight.
    RewardTargetBase targetBase;
    Ref<Text> targetText;
    Ref<Canvas> targetLift;  // Keeps the counter over an open popup while coins come in.
    CoinAnimationData animationData;
    AudioClipWithVolume coinSpawnClip{"coin_spray", 0.5f};
    AudioClipWithVolume coinArrivalClip{"coin", 0.2f};
    Vec3 DefaultSpawnPositionCenter{0};

    // With isCustomTransform the coins appear around the item, otherwise around the pool. Each of these ends
    // when the last coin has arrived.
    Task<> Animate(Ref<Object> item, int oldVal, int newVal, bool isCustomTransform = false);
    // The small coins alone. With nothing gained it ends at once.
    Task<> AnimateCoins(int oldVal, int newVal);

    // These two fly a copy, and leave the original where it is.
    void AnimateClone(const Object& rewardObject, int oldVal, int newVal);
    Task<> AnimateCloneWithNonPosition(const Object& rewardObject, int oldVal, int newVal);
    Task<> TargetToMarginAndAnimate(Ref<Object> item, int oldVal, int newVal);

    void SetSpawnPositionCenter(Vec3 position) { coinPool->object.SetPosition(position); }

    void Awake() override;
    void Update() override;

private:
    struct Flight {
        int coinCount = 0;
        int coinIdx = 0;  // Arrivals so far.
        TaskSource<> arrived;
    };

    Vec3 GetScreenPos(const Object& item) const { return coinPool->object.ToLocal(item.Position()); }
    Task<> AnimateCopy(Object& copy, int oldVal, int newVal);
    void SpawnCoin(Vec3 centre, const std::shared_ptr<Flight>& flight);
    void OnCoinArrived(Flight& flight);
    void StartTextAnimation(int coinCount);

    Vec3 _spawnPosition{0};  // Within the pool.
    Vec3 _targetScale{1};
    double oldValue = 0;
    double newValue = 0;
    double textSpeed = 0;
    bool isTextUpdate = false;
};

}  // namespace Systems
