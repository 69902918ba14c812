// The two boxes that hide objects of the level. A crate breaks open when it is thrown against a wall (or
// bombed); a lucky box lets its objects rain back into the heap when the hole takes it.
#pragma once

#include "boosters/events/event_object.h"
#include "level/objects/collectable_object.h"

namespace Systems {

// A board of a crate: hidden inside it until it breaks, then loose in the heap.
class CrateBoxPart : public BaseInGameEventObject {
public:
    float _explosinForce = 0;
    float _explosinRadius = 1;

    void SetParent(Object& parent) { object.SetParent(parent); }
    void Activate();
    void AddForce(Vec3 origin);

private:
    Ref<Collider> _collider;
};

class CrateBox : public BaseInGameEventObject, public IExplosive {
public:
    std::vector<Ref<CrateBoxPart>> _parts;
    AudioClip _clipExplode;

    std::string_view Type() const override { return "cratebox"; }

    void OnFlicked();
    void Fragmantation();
    void GenerateDependedObjects() { ReleaseDependedObjects(); }
    void Explode() override { Fragmantation(); }
    void DeActivate() { object.SetActive(false); }

private:
    static constexpr float kStillSpeed = 0.2f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Routine Thrown();
    void OnCollision(Ref<Collider> other);

    Ref<CollectableObject> _collectableObject;
    Ref<Rigidbody> _rb;
    bool _flicked = false;
    bool _broken = false;
};

class LuckyBox : public BaseInGameEventObject, public ICollectable {
public:
    AudioClip _clip;

    std::string_view Type() const override { return "luckybox"; }

    void Collect() override;
    void GenerateDependedObjects();
    void DeActivate() { object.SetActive(false); }
};

}  // namespace Systems
