// Lets the physics move an object, with the shape of its first Collider; further colliders should be
// triggers. The fields may be written at any time, and so may the object's place: the body then jumps there.
// Between steps the object is shown part of the way, so it moves smoothly at any frame rate.
#pragma once

#include "engine/physics/collider.h"

namespace Engine {

enum class ForceMode {
    Force,    // Pushes for one step.
    Impulse,  // Changes the momentum at once.
};

class Rigidbody : public Component {
public:
    Vec3 velocity{0};
    Vec3 angularVelocity{0};  // Radians a second.
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool isKinematic = false;  // Held where its object is put, and still in the way of others.
    bool useGravity = true;
    bool freezeRotation = false;

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    // Away from the origin, fading to nothing at the radius (0: no fading). The upward modifier makes it push
    // as if from that much lower.
    void AddExplosionForce(float force, Vec3 origin, float radius, float upwardModifier = 0,
                           ForceMode mode = ForceMode::Force);

    // Where the last step left it, which is a little ahead of where it is shown.
    Vec3 Position() const;

    void Awake() override;

private:
    Ref<Collider> _collider;
};

}  // namespace Engine
