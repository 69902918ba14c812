#include "engine/physics/body.h"

#include <numeric>

#include "engine/content/mesh.h"
#include "engine/physics/simulation.h"

namespace Engine {
namespace {

// Bullet rounds a hull off by its margin, and is much faster while overlaps stay within it.
constexpr float kHullMargin = 0.05f;
constexpr float kHullShrink = 0.92f;
constexpr float kSmallestScale = 0.001f;

// A slow body that lies on something loses this share of its motion every step, as felt would take it.
constexpr float kSlowSpeed = 1.5f;
constexpr float kSlowLoss = 0.12f;
constexpr float kRollingLoss = 0.12f;

// A body may sleep once it has stayed this close to one pose, however much it trembles.
constexpr float kRestDistance = 0.05f;
constexpr float kRestCosine = 0.9986f;  // Of half the angle: six degrees.
constexpr float kRestSeconds = 0.25f;

int lastId = 0;

struct ShapeMaker {
    Vec3& centre;

    btConvexShape* operator()(const BoxShape& box) const {
        centre = box.centre;
        return new btBoxShape(ToBullet(box.size / 2.0f));
    }
    btConvexShape* operator()(const SphereShape& sphere) const {
        centre = sphere.centre;
        return new btSphereShape(sphere.radius);
    }
    btConvexShape* operator()(const HullShape& hull) const {
        if (!hull.mesh || hull.mesh->hull.empty()) return (*this)(SphereShape{});
        const std::vector<Vec3>& points = hull.mesh->hull;
        centre = std::accumulate(points.begin(), points.end(), Vec3(0)) / static_cast<float>(points.size());
        auto* shape = new btConvexHullShape;
        shape->setMargin(kHullMargin);
        for (Vec3 point : points) shape->addPoint(ToBullet((point - centre) * kHullShrink), false);
        shape->recalcLocalAabb();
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
    return _role.isFree && shown == _shown.position ? _now.position : shown;
}

void Body::Reshape() {
    Leave();
    _shape.reset(std::visit(ShapeMaker{_centre}, collider.GetShape()));
    _native.setCollisionShape(_shape.get());
    _scale = Vec3(0);
    _placeVersion = 0;
}

void Body::Leave() {
    if (!_role.isPresent) return;
    WakeNeighbours();
    Simulation::Get().world.removeRigidBody(&_native);
    _role = {};
}

void Body::Wake() {
    if (!_role.isFree) return;
    _restingSeconds = 0;
    _native.setSleepingThresholds(0, 0);
    _native.activate();
}

void Body::WakeNeighbours() {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            Of(static_cast<btCollisionObject*>(proxy->m_clientObject)).Wake();
            return true;
        }
    } waker;
    if (_role.meets == 0) return;
    const btBroadphaseProxy& proxy = *_native.getBroadphaseHandle();
    Simulation::Get().world.getBroadphase()->aabbTest(proxy.m_aabbMin, proxy.m_aabbMax, waker);
}

Body::Role Body::WantedRole() const {
    const bool collides = collider.IsActiveAndEnabled();
    const bool isFree = rigidbody && rigidbody->IsActiveAndEnabled() && !rigidbody->isKinematic;
    if (!collides && !isFree) return {};
    return {.isPresent = true,
            .isFree = isFree,
            .isTrigger = collider.isTrigger,
            .isUpright = isFree && rigidbody->freezeRotation,
            .layer = collider.object.layer,
            .meets = collides ? Physics::LayersMetBy(collider.object.layer) : 0,
            .mass = isFree ? rigidbody->mass : 0};
}

void Body::TakeChanges() {
    const Role role = WantedRole();
    if (role != _role) {
        // What is no longer free stays where it was last seen.
        if (_role.isFree && !role.isFree) _before = _now = _shown, _placeVersion = 0;
        Leave();
    }
    if (!role.isPresent) return;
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
    _native.forceActivationState(ACTIVE_TAG);
    SetMass();
    Simulation::Get().world.addRigidBody(&_native, 1 << role.layer, role.meets);
    Wake();
    WakeNeighbours();
}

void Body::TakePlace() {
    const Object& object = collider.object;
    _placeVersion = object.PlaceVersion();
    const Pose pose{object.Position(), object.Rotation()};
    if (pose.position != _shown.position) _before.position = _now.position = pose.position;
    if (pose.rotation != _shown.rotation) _before.rotation = _now.rotation = glm::normalize(pose.rotation);
    _shown = pose;

    const Vec3 scale = glm::max(glm::abs(object.WorldScale()), kSmallestScale);
    if (std::exchange(_scale, scale) != scale) {
        _shape->setLocalScaling(ToBullet(scale));
        SetMass();
    }
    const Quat& turn = _now.rotation;
    _native.setCenterOfMassTransform(btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w),
                                                 ToBullet(_now.position + turn * (_centre * scale))));
    if (!_role.isPresent) return;
    WakeNeighbours();
    Simulation::Get().world.updateSingleAabb(&_native);
    if (!_role.isFree) WakeNeighbours();
    Wake();
}

void Body::SetMass() {
    btVector3 inertia(0, 0, 0), low, high;
    if (_role.isFree) _shape->calculateLocalInertia(_role.mass, inertia);
    _native.setMassProps(_role.mass, inertia);
    _native.updateInertiaTensor();

    // A body that would move most of its own thickness in one step is swept, so that it cannot tunnel.
    _shape->getAabb(btTransform::getIdentity(), low, high);
    const btVector3 size = high - low;
    const float thickness = size[size.minAxis()];
    _native.setCcdMotionThreshold(_role.isFree && !_role.isTrigger ? thickness * 0.6f : 0);
    _native.setCcdSweptSphereRadius(thickness * 0.2f);
}

void Body::BeforeStep() {
    isSupported = false;
    if (!_role.isFree) return;
    const Rigidbody& settings = *rigidbody;
    if (settings.velocity != FromBullet(_native.getLinearVelocity()) ||
        settings.angularVelocity != FromBullet(_native.getAngularVelocity())) {
        Wake();
    }
    const Vec3 spin = _role.isUpright ? Vec3(0) : settings.angularVelocity;
    _native.setLinearVelocity(ToBullet(settings.velocity / (1 + settings.drag * Time::kFixedStep)));
    _native.setAngularVelocity(ToBullet(spin / (1 + settings.angularDrag * Time::kFixedStep)));
    _native.setGravity(ToBullet(settings.useGravity ? Physics::gravity : Vec3(0)));
}

void Body::AfterStep() {
    if (!_role.isFree) {
        if (rigidbody) rigidbody->velocity = rigidbody->angularVelocity = Vec3(0);
        return;
    }
    _before = _now;
    if (_native.isActive()) {
        const btQuaternion turn = _native.getOrientation();
        _now.rotation = Quat(turn.w(), turn.x(), turn.y(), turn.z());
        _now.position = FromBullet(_native.getCenterOfMassPosition()) - _now.rotation * (_centre * _scale);
        _isShownAtRest = false;
        Settle();
    }
    rigidbody->velocity = FromBullet(_native.getLinearVelocity());
    rigidbody->angularVelocity = FromBullet(_native.getAngularVelocity());
}

void Body::Settle() {
    if (isSupported) {
        const btVector3 velocity = _native.getLinearVelocity();
        if (velocity.length() < kSlowSpeed) _native.setLinearVelocity(velocity * (1 - kSlowLoss));
        _native.setAngularVelocity(_native.getAngularVelocity() * (1 - kRollingLoss));
    }
    if (glm::distance(_now.position, _restingPose.position) > kRestDistance ||
        std::abs(glm::dot(_now.rotation, _restingPose.rotation)) < kRestCosine) {
        _restingPose = _now;
        Wake();
    } else if ((_restingSeconds += Time::kFixedStep) > kRestSeconds) {
        _native.setSleepingThresholds(BT_LARGE_FLOAT, BT_LARGE_FLOAT);
    }
}

void Body::Show(float stepFraction) {
    if (!_role.isFree || _isShownAtRest) return;
    Object& object = collider.object;
    object.SetPosition(glm::mix(_before.position, _now.position, stepFraction));
    object.SetRotation(glm::normalize(glm::slerp(_before.rotation, _now.rotation, stepFraction)));
    _shown = {object.Position(), object.Rotation()};
    _placeVersion = object.PlaceVersion();
    _isShownAtRest = !_native.isActive();
}

}  // namespace Engine
