// Small coin and gem effects for a level's screens to call. None of them changes the player record.
#pragma once

#include "core/common/object_pool.h"
#include "engine/particles/particle_system.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"

namespace Systems {

// A coin hops into a chest, which swells.
class LevelEndCoinController : public Component {
public:
    Ref<Object> levelChest;
    Ref<ObjectPool> floatingCoinPool;
    Ref<Object> spawnTransform;
    Ref<Object> targetTransform;
    float coinArriveTime = 0.75f;

    void SpawnCoin();
    void StopObjectPooling(bool isStopped) { StopObjectPulling = isStopped; }

    void Start() override { _chestScale = levelChest->LocalScale(); }
    void OnApplicationPause(bool paused) override { StopObjectPooling(paused); }

private:
    bool StopObjectPulling = false;
    Vec3 _chestScale{1};
};

// A gem hops to its counter.
class LevelEndGemController : public Component {
public:
    static inline Event<> IncrementGemText;

    Template objectGem;
    Ref<Object> spawnTransform;
    Ref<Object> targetTransform;
    float coinArriveTime = 0.5f;

    Task<> SpawnGem();
};

// Its object swells and settles, with a particle effect at the top of the swell.
class TargetObjectAnimator : public Component {
public:
    float punchPower = 1.2f;
    float punchDuration = 0.1f;
    bool isParticleActive = true;
    Ref<ObjectPool> pool;
    int particleIndex = 0;

    Task<> PlayAnimation();

    void Awake() override { _scale = object.LocalScale(); }

private:
    Vec3 _scale{1};
};

// A level's coins, already credited, are seen to pour from the middle of the screen into the coin bar.
class AnimationsPreSceneCoins : public Component {
public:
    Ref<ParticleSystem> confetti;
    Ref<ParticleSystem> coinShower;
    Ref<Text> barText;
    Ref<Text> centreText;
    Ref<Object> luckyBar;
    Ref<Object> coinClaimContent;
    Ref<Object> preSceneContent;
    Ref<Button> skipButton;  // Optional.
    float coinIncreaseTime = 1;

    Task<> AnimateToPreScene();

private:
    Task<> Transfer(int from, int to);
};

}  // namespace Systems
