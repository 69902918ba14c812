// Bullet's side of a Collider and its Rigidbody. Before every step it takes over whatever the game changed,
// and after it hands the result back. Private to this folder.
#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace Engine {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

class Body {
public:
    // What Bullet has to be told by taking the body out of the world and putting it in again.
    struct Role {
        bool isPresent = false;
        bool isFree = false;
        bool isTrigger = false;
        bool isUpright = false;
        int layer = 0;
        LayerMask meets = 0;
        float mass = 0;

        bool operator==(const Role&) const = default;
    };

    Collider& collider;
    Ref<Rigidbody> rigidbody;
    const int id;
    int roleCount = 0;  // Contacts begin anew with every role.
    bool isSupported = false;

    explicit Body(Collider& owner);
    static Body& Of(const btCollisionObject* object) { return *static_cast<Body*>(object->getUserPointer()); }

    const Role& GetRole() const { return _role; }
    btRigidBody& Native() { return _native; }
    bool IsMoving() const { return _role.isFree && !_isAsleep; }
    Vec3 Position() const;

    void Reshape();
    void Leave();
    void Wake();
    void TakeChanges();
    void BeforeStep();
    void AfterStep();
    void Show(float stepFraction);

private:
    struct Pose {
        Vec3 position{0};
        Quat rotation = kNoRotation;
    };

    Role WantedRole() const;
    void Enter(const Role& role);
    void TakePlace();
    void MakeShape(Vec3 scale);
    void SetMass();
    void WakeNeighbours(float reach = 0);
    void Settle();

    std::shared_ptr<btConvexShape> _shape;
    Vec3 _centre{0};  // Of mass, in the object's own space.
    btRigidBody _native{0, nullptr, nullptr};
    Role _role;

    Pose _before, _now;  // The object's pose after the last two steps.
    Pose _shown;         // Anything else in the object is the game's doing.
    Vec3 _scale{0};
    uint32_t _placeVersion = 0;
    bool _isShownAtRest = true;

    bool _isAsleep = true;
    Pose _restingPose;
    float _restingSeconds = 0;
};

}  // namespace Engine
