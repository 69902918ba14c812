/*
 * Ties a collider, and its rigidbody if it has one, to a Bullet body. TakeChanges compares the
 * wanted role and the object's place with what Bullet has, and enters, leaves or moves the body.
 * Around each simulation step BeforeStep hands over velocities and AfterStep reads the result
 * back; Show then blends the last two steps onto the object. _before and _now are simulated poses
 * of the object, while _shown is the pose it was last seen with, which tells the game's own moves
 * from those made by Show.
 */
#include "engine/physics/body.h"

#include <numeric>

#include "engine/content/mesh.h"
#include "engine/physics/hull.h"
#include "engine/physics/simulation.h"

namespace Engine {
namespace {

// Bullet rounds a hull off by its margin, and is much faster while overlaps stay within it.
constexpr float kHullMargin = 0.05f;
constexpr float kHullShrink = 0.92f;
// Keeps a flattened or zero scale from giving a shape with no thickness.
constexpr float kSmallestScale = 0.001f;

// Below this scale a hull is all margin, and a shrinking heap would be one clump of overlaps.
constexpr float kSmallestSolidScale = 0.15f;

// A body that the game drives wakes others this far away, or it could shove none of those it touches.
constexpr float kShoveReach = 0.8f;

int lastId = 0;

// The shape at a scale: a toy's hull is shared by every toy of its kind and size.
struct ShapeMaker {
    // Refers to the body's own _centre, so choosing a shape also sets the offset from the object's
    // origin to its centre of mass.
    Vec3& centre;
    btVector3 scale;

    std::shared_ptr<btConvexShape> operator()(const BoxShape& box) const {
        centre = box.centre;
        return Scaled(std::make_shared<btBoxShape>(ToBullet(box.size / 2.0f)));
    }
    std::shared_ptr<btConvexShape> operator()(const SphereShape& sphere) const {
        centre = sphere.centre;
        return Scaled(std::make_shared<btSphereShape>(sphere.radius));
    }
    std::shared_ptr<btConvexShape> operator()(const HullShape& hull) const {
        // Without hull points the default sphere stands in.
        if (!hull.mesh || hull.mesh->hull.empty()) return (*this)(SphereShape{});
        const std::vector<Vec3>& points = hull.mesh->hull;
        const Vec3 middle = std::accumulate(points.begin(), points.end(), Vec3(0)) / float(points.size());
        centre = middle + hull.ballast;
        std::vector<btVector3> shrunk;
        // Points are relative to the centre of mass. Subtracting the ballast that was added to the
        // centre keeps the outline in place while the weight shifts: a ballast of (0, -1, 0)
        // lowers the centre by 1 and raises the points by 1 around it.
        for (Vec3 point : points) shrunk.push_back(ToBullet((point - middle) * kHullShrink - hull.ballast));
        return Hull::Shared(shrunk, kHullMargin, scale);
    }

    std::shared_ptr<btConvexShape> Scaled(std::shared_ptr<btConvexShape> shape) const {
        shape->setLocalScaling(scale);
        return shape;
    }
};

}  // namespace

Body::Body(Collider& owner) : collider(owner), id(++lastId) {
    _native.setUserPointer(this);
    Reshape();
}

Vec3 Body::Position() const {
    const Vec3 shown = collider.object.Position();
    // Show leaves the object between two steps. If nobody has moved it since, the latest simulated
    // position is the true one; otherwise the game's move wins.
    return _role.isFree && shown == _shown.position ? _now.position : shown;
}

void Body::Reshape() {
    Leave();
    MakeShape(Vec3(1));
    // No clamped scale equals 0, so the next TakePlace builds the shape again at its real scale.
    _scale = Vec3(0);
    _placeVersion = 0;
}

void Body::MakeShape(Vec3 scale) {
    _shape = std::visit(ShapeMaker{_centre, ToBullet(scale)}, collider.GetShape());
    _native.setCollisionShape(_shape.get());
}

void Body::Leave() {
    if (!_role.isPresent) return;
    // Must come before removal, while the body still has its place in the world; sleepers resting
    // on it would otherwise hang in the air.
    WakeNeighbours();
    Simulation::Get().world.removeRigidBody(&_native);
    _role = {};
}

Body::Role Body::WantedRole() const {
    const bool collides = collider.IsActiveAndEnabled();
    const bool isFree = rigidbody && rigidbody->IsActiveAndEnabled() && !rigidbody->isKinematic;
    if (!collides && !isFree) return {};
    // The first column's length is the x scale. A tiny free body still moves but has an empty
    // mask.
    const bool isTiny = isFree && glm::length(Vec3(collider.object.WorldMatrix()[0])) < kSmallestSolidScale;
    return {.isPresent = true,
            .isFree = isFree,
            .isTrigger = collider.isTrigger,
            .isUpright = isFree && rigidbody->freezeRotation,
            .layer = collider.object.layer,
            .meets = collides && !isTiny ? Physics::LayersMetBy(collider.object.layer) : 0,
            .mass = isFree ? rigidbody->mass : 0};
}

void Body::TakeChanges() {
    const Role role = WantedRole();
    // Any difference in role takes the body out, and it enters afresh below, since Leave clears
    // _role.
    if (role != _role) {
        // What is no longer free stays where it was last seen.
        if (_role.isFree && !role.isFree) _before = _now = _shown, _placeVersion = 0;
        Leave();
    }
    if (!role.isPresent) return;
    // The place comes before Enter, so that the body joins the world with its final shape and
    // position.
    if (collider.object.PlaceVersion() != _placeVersion) TakePlace();
    if (!_role.isPresent) Enter(role);
}

void Body::Enter(const Role& role) {
    _role = role;
    ++roleCount;
    _native.setCollisionFlags(role.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0);
    _native.setFriction(collider.friction);
    _native.setRestitution(collider.bounciness);
    _native.setAngularFactor(role.isUpright ? 0 : 1);
    _native.setLinearVelocity({0, 0, 0});
    _native.setAngularVelocity({0, 0, 0});
    // A body that is not free counts as asleep, which makes SetMass give it no mass; Bullet treats
    // that as immovable.
    _isAsleep = !role.isFree;
    _restingSeconds = 0;
    // Must follow setCollisionFlags, which would wipe the static flag that Bullet sets for zero
    // mass, and precede addRigidBody, which reads that flag.
    SetMass();
    // Layers become single bits: layer 3 is group 8.
    Simulation::Get().world.addRigidBody(&_native, 1 << role.layer, role.meets);
    WakeNeighbours();
}

void Body::TakePlace() {
    const Object& object = collider.object;
    _placeVersion = object.PlaceVersion();
    const Pose pose{object.Position(), object.Rotation()};
    // Position and rotation are taken separately. If the game changes only the position, the
    // rotation keeps its simulated value and not the blended one on show.
    if (pose.position != _shown.position) _before.position = _now.position = pose.position;
    if (pose.rotation != _shown.rotation) _before.rotation = _now.rotation = glm::normalize(pose.rotation);
    _shown = pose;

    const Vec3 scale = glm::max(glm::abs(object.WorldScale()), kSmallestScale);
    if (std::exchange(_scale, scale) != scale) {
        MakeShape(scale);
        SetMass();
    }
    const Quat& turn = _now.rotation;
    // Bullet places the centre of mass, not the origin: an unturned object at height 1 with its
    // centre at 0.5 and a scale of 2 goes to height 2. AfterStep undoes this.
    _native.setCenterOfMassTransform(btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w),
                                                 ToBullet(_now.position + turn * (_centre * scale))));
    if (!_role.isPresent) return;
    // Wakes those around the old place before the box moves; a body that is not free does the same
    // again at its new place.
    WakeNeighbours();
    Simulation::Get().world.updateSingleAabb(&_native);
    if (!_role.isFree) WakeNeighbours();
    Wake();
}

void Body::SetMass() {
    btVector3 inertia(0, 0, 0), low, high;
    // A sleeper gets zero mass and inertia, so nothing can push it until it is woken. An awake
    // body has Bullet's own deactivation turned off, leaving rest to Settle.
    if (!_isAsleep) _shape->calculateLocalInertia(_role.mass, inertia);
    _native.setMassProps(_isAsleep ? 0 : _role.mass, inertia);
    _native.forceActivationState(_isAsleep ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
    _native.updateInertiaTensor();

    // A body that would move most of its own thickness in one step is swept, so that it cannot tunnel.
    _shape->getAabb(btTransform::getIdentity(), low, high);
    const btVector3 size = high - low;
    const float thickness = size[size.minAxis()];
    // With a thickness of 0.5, sweeping starts at 0.3 of movement in a step, using a sphere of
    // radius 0.1. A threshold of 0 turns it off for triggers and bodies that are not free.
    _native.setCcdMotionThreshold(_role.isFree && !_role.isTrigger ? thickness * 0.6f : 0);
    _native.setCcdSweptSphereRadius(thickness * 0.2f);
}

void Body::BeforeStep() {
    isSupported = false;
    if (!_role.isFree) return;
    const Rigidbody& settings = *rigidbody;
    // AfterStep copied Bullet's velocities into the rigidbody, so a difference means that the game
    // has set one since, and even a sleeper must respond.
    if (settings.velocity != FromBullet(_native.getLinearVelocity()) ||
        settings.angularVelocity != FromBullet(_native.getAngularVelocity())) {
        Wake();
        WakeNeighbours(kShoveReach);
    }
    if (_isAsleep) return;
    const Vec3 fall = settings.useGravity ? Physics::gravity * Time::kFixedStep : Vec3(0);
    const Vec3 spin = _role.isUpright ? Vec3(0) : settings.angularVelocity;
    // Gravity is added here by hand. Dividing, unlike subtracting a share, keeps even a very large
    // drag from reversing the motion.
    _native.setLinearVelocity(ToBullet((settings.velocity + fall) / (1 + settings.drag * Time::kFixedStep)));
    _native.setAngularVelocity(ToBullet(spin / (1 + settings.angularDrag * Time::kFixedStep)));
}

void Body::AfterStep() {
    if (!_role.isFree) {
        if (rigidbody) rigidbody->velocity = rigidbody->angularVelocity = Vec3(0);
        return;
    }
    // Done for sleepers too, so that the blend comes to rest on the final pose after one more
    // step.
    _before = _now;
    if (!_isAsleep) {
        const btQuaternion turn = _native.getOrientation();
        // Bullet's quaternion is read by name, as this constructor takes w first.
        _now.rotation = Quat(turn.w(), turn.x(), turn.y(), turn.z());
        _now.position = FromBullet(_native.getCenterOfMassPosition()) - _now.rotation * (_centre * _scale);
        _isShownAtRest = false;
        Settle();
    }
    // Read after Settle, so that BeforeStep compares with whatever it left in Bullet's body.
    rigidbody->velocity = FromBullet(_native.getLinearVelocity());
    rigidbody->angularVelocity = FromBullet(_native.getAngularVelocity());
}

void Body::Show(float stepFraction) {
    if (!_role.isFree || _isShownAtRest) return;
    Object& object = collider.object;
    // A fraction of 0 shows the previous step and 1 the latest, so the picture trails the
    // simulation by up to one step.
    object.SetPosition(glm::mix(_before.position, _now.position, stepFraction));
    object.SetRotation(glm::normalize(glm::slerp(_before.rotation, _now.rotation, stepFraction)));
    // Read back from the object and not kept from the blend, because TakePlace and Position
    // compare exactly and setting a pose may round it. Storing the version keeps TakeChanges from
    // taking this for a move by the game.
    _shown = {object.Position(), object.Rotation()};
    _placeVersion = object.PlaceVersion();
    _isShownAtRest = _isAsleep && _before.position == _now.position;
}

}  // namespace Engine
