// What the items of a level and those of the first-play tutorial have in common: each stays inside the arena,
// grows while it is held, and leaves when the hole has swallowed it.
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

class PickableObject : public Component {
public:
    bool isDetected = false;  // In the hole's care.
    bool isScaled = false;    // It has reached the size it should have.
    bool isMushroomScaled = false;
    Ref<Collider> objectCollider;
    Ref<Rigidbody> rb;
    Vec3 defaultScale{1};
    Vec3 pickedScale{1};
    Vec3 targetScale{1};

    void SetLayer(std::string_view layerName);
    bool CheckLayer(std::string_view layerName) const;
    void ResetVelocity();
    void ScaleObject(Vec3 newScale);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // It was dropped or thrown back, and has touched something.
    virtual void OnLanded() { SetLayer(ObjectLayer::kFree); }

    void ShowHeld(bool held);
    // What its speed says of the gesture, as it is let go.
    bool IsTap(float fastest) const;
    bool IsFlick(float threshold) const;
    void LeaveForHole();

private:
    void OnHit(Ref<Collider> other);
    void OnObjectDisappeared(Ref<Object> swallowed);

    Vec3 _minBound{0};
    Vec3 _maxBound{0};
};

}  // namespace Systems
