// A treasure chest at a fixed place holds up to ten objects of the level. Its key lies in the heap: dragged
// onto the chest and let go, the key flies into the lock, turns, and the chest bursts open.
#pragma once

#include "boosters/events/event_object.h"
#include "level/objects/collectable_object.h"

namespace Systems {

class TreasureChest : public BaseInGameEventObject {
public:
    static constexpr char kKeyName[] = "treasurechestkey";

    Ref<Object> _keyholePoint;
    Vec3 _staticWorldPoint{0};
    Vec3 _staticWorldRotation{0};  // Euler degrees.
    Ref<Object> _objParticle;
    float _explosionRadius = 3;
    float _explosionForce = 0;
    AudioClip _clip;

    std::string_view Type() const override { return "treasurechest"; }

    Vec3 KeyHolePoint() const { return _keyholePoint->Position(); }
    // A chest opens once; a key that arrives later finds it taken.
    bool IsClaimed() const { return _isClaimed; }
    void Claim() { _isClaimed = true; }
    Task<> Explode();
    void GenerateDependedObjects() { ReleaseDependedObjects(); }
    void DeActivate() { object.SetActive(false); }

private:
    static constexpr int kBurstMs = 100;
    static constexpr float kUpwardLift = 0.1f;

    void Awake() override;
    void Start() override;

    bool _isClaimed = false;
};

class TreasureChestKey : public BaseInGameEventObject {
public:
    float _moveDuration = 0.45f;
    float _rotationDuration = 0.45f;
    Vec3 _targetRotation{0};
    float _inRotationDuration = 0.3f;
    Vec3 _targetInRotation{0};
    AudioClip _clipTurningKey;

    std::string_view Type() const override { return "treasurechestkey"; }

    void PlayAnimation();
    void EndInteraction();
    void DeActivate() { object.SetActive(false); }

private:
    void Awake() override;

    void OnTriggerEnter(Ref<Collider> other);
    void OnTriggerExit(Ref<Collider> other);

    Ref<Rigidbody> _rb;
    Ref<Collider> _collider;
    Ref<CollectableObject> _collectableObject;
    Ref<TreasureChest> _treasureChest;
};

}  // namespace Systems
