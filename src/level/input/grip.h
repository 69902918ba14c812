// The finger's hold on one rigid body: it is lifted to a height and pulled after the finger at every step.
#pragma once

#include "core/common/systems.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace Systems {

class Grip : public Component {
public:
    static constexpr float kRayLength = 50;

    float forceAmount = 500;
    float flickThreshold = 0;  // Units a second towards the hole.
    float objectPickHeight = 2;
    LayerMask layerMask = kAllLayers;

    // Whether it may be picked just now.
    virtual bool CheckObject(const Object* candidate) const = 0;

protected:
    // Takes hold of what lies under that pixel, or nearest to it within a fingertip, with the pick sound.
    // Null when nothing there can be held.
    Rigidbody* TakeHold(Vec2 pixel);
    void LetGo() { _selectedRigidbody = nullptr; }

    void FixedUpdate() override;

private:
    std::optional<RayHit> Touched(Vec2 pixel) const;

    Ref<Rigidbody> _selectedRigidbody;
    Vec3 _originalScreenTargetPosition{0};
    Vec3 _dragPos{0};
    float _selectionDistance = 0;
};

}  // namespace Systems
