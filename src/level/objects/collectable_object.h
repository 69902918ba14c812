// One item of the heap: it stays inside the arena, grows while held, tells a tap from a flick from a drop,
// and leaves when the hole has swallowed it.
#pragma once

#include "core/common/singleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/rigidbody.h"
#include "level/objects/roles.h"

namespace Systems {

struct CollectableObjectPreferences : MonoSingleton<CollectableObjectPreferences> {
    AudioClip objectHitSound;
    float objectHitSoundLevel = 1;
    AudioClip pickObjectSound;
    float pickObjectSoundLevel = 1;
    float scalingPower = 1;  // How much larger a held item is.
    int tapThreshold = 100;  // Milliseconds.
};

// The gestures of the level in play, for its reports.
class CollectableObjectManager : public MonoSingleton<CollectableObjectManager> {
public:
    static inline int tapCount = 0;
    static inline int flickCount = 0;
    static inline int dragCount = 0;

    static void IncrementTapCount() { ++tapCount; }
    static void IncrementFlickCount() { ++flickCount; }
    static void IncrementDragCount() { ++dragCount; }

private:
    void Start() override { tapCount = flickCount = dragCount = 0; }
};

class CollectableObject : public Component {
public:
    // The enabled items, oldest first.
    static inline std::vector<Ref<CollectableObject>> CollectableObjects;

    Event<> UserPicked;
    Event<> UserDrop;  // Let go, and not sent to the hole.
    Event<> Flicked;   // Right after UserDrop.
    Event<> Destroyed;

    float displaySize = 1;    // When a new pack shows it off.
    bool isDetected = false;  // In the hole's care.
    bool isScaled = false;    // It has reached the size it should have.
    bool isMushroomScaled = false;
    Ref<Collider> objectCollider;
    Ref<Rigidbody> rb;
    float defaultDrag = 0;
    Vec3 defaultScale{1};
    Vec3 pickedScale{1};
    Vec3 targetScale{1};

    void SetLayer(std::string_view layerName);
    bool CheckLayer(std::string_view layerName) const;
    void ResetVelocity();
    void ScaleObject(Vec3 newScale);

    void OnUserPicked();
    void OnUserDrop();
    bool DetectFlick();
    // Only while the level runs, and only once until the hole throws it back.
    void SendToHex();

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    Task<> BecomeDragged();
    bool IsTap() const;
    void ShowHeld(bool held);
    void OnHit(Ref<Collider> other);
    void OnObjectDisappeared(Ref<Object> swallowed);

    Vec3 _minBound{0};
    Vec3 _maxBound{0};
    Task<> _becomingDragged;
};

}  // namespace Systems
