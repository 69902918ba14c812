// The hole: it pulls in what is sent or dragged to it, and on landing takes it or throws it back.
#pragma once

#include "core/common/game_state.h"
#include "core/common/singleton.h"
#include "engine/physics/collider.h"
#include "level/hole/hole_mouth.h"

namespace Systems {

// A component of an object that the hole takes although no card wants it.
class ICollectable {
public:
    virtual void Collect() = 0;

protected:
    ~ICollectable() = default;
};

class HexagonManager : public MonoSingleton<HexagonManager, HoleMouth> {
public:
    static inline int detectedObjCount = 0;  // Goal objects in flight. They hold back the loss at time over.
    static inline Event<Ref<Object>> OnObjectAccepted;

    Ref<Collider> hexagonCollider;  // Solid until the heap opens.
    Ref<Object> ParticleHolder;
    Ref<Object> setupCeiling;

    void DetectObject(Object& obj);

private:
    // What a landed object was, for after it is gone.
    struct Landed {
        std::string tag;
        std::string name;
    };

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Ref<Collider> other);
    void OnGameStateChanged(GameState state);

    Task<> Pull(Ref<Object> obj);
    Task<> UpdateDetectedObjectCount(Task<> flight);
    void Land(Object& obj);
    void GetObjectAction(const Landed& landed);
    void OnValidActiveObjDetected(const std::string& objName);
    void GetCoins();
    void ShowInterstitialAdMidGame(int counter);

    std::vector<Landed> _landedWhileStopped;
    int _interstitialCounter = 0;
    std::optional<int> _interstitialMoveCount;  // The goal count at which an advert shows.
    bool _isInterstitialShown = false;
};

}  // namespace Systems
