// The flag by which a coin flight owns the menu's coin counter, and a burst of coins along a path into it.
#pragma once

#include <vector>

#include "core/common/systems.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/template.h"
#include "engine/text/text.h"

namespace Systems {

class DoPathUIObjectBase : public Component {
public:
    using Anchors = std::vector<Ref<Object>>;

    Template objectUI;
    Ref<Object> spawnTransform;
    Anchors bezier;
    Ref<Object> targetTransform;
    Anchors startParticleLocations;
    Anchors endParticleLocation;
    std::vector<Template> starParticles;
    float starArriveTime = 1.5f;
    AudioClip starAudioClip;

protected:
    Routine StarSparkleInstantiate(int count, Anchors anchors, float delay);
};

class UICoinSpawner : public DoPathUIObjectBase {
public:
    static inline Ref<UICoinSpawner> instance;
    // While it is set the counter does not follow the record. Set it before crediting coins that will fly in.
    static inline bool isCoinAnimation = false;

    Ref<Text> coinText;

    void PrepareCoinSpawnAnimation(int currentCoin, int endCoin);
    Routine InstantiateCoin(int count);

    void Awake() override { instance = this; }
    void Start() override;
    void OnDestroy() override { isCoinAnimation = false; }

private:
    Task<> Fly(bool isFirst, bool isLast, int step);

    std::vector<Vec3> waypoints;
    int beforeBuyCoinAmount = 0;
    int coinThreshold = 0;
    Vec3 targetScaletransform{1};
};

}  // namespace Systems
