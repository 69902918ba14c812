// How a body comes to rest. Bullet lets a heap sleep only as a whole, and some toy in it always creeps; here
// each falls asleep by itself and is solid ground for the others until something near it stirs.
#include "engine/physics/simulation.h"

namespace Engine {
namespace {

// A body that lies on something loses these shares of its motion every step, as felt would take them.
constexpr float kSlowSpeed = 1.5f;
constexpr float kSlowLoss = 0.12f;
constexpr float kRollingLoss = 0.12f;

// It sleeps once it has stayed this close to one pose, however much it trembles.
constexpr float kRestDistance = 0.06f;
constexpr float kRestCosine = 0.998f;  // Of half the angle: seven degrees.
constexpr float kRestSeconds = 0.15f;

// Faster than this, it may be about to hit its neighbours or to slip out from under them.
constexpr float kStirringSpeed = 1.2f;

}  // namespace

void Body::Wake() {
    if (!_role.isFree) return;
    _restingSeconds = 0;
    if (std::exchange(_isAsleep, false)) SetMass();
}

void Body::WakeNeighbours(float reach) {
    struct Waker : btBroadphaseAabbCallback {
        LayerMask layers = 0;
        bool process(const btBroadphaseProxy* proxy) override {
            if (proxy->m_collisionFilterGroup & layers)
                Of(static_cast<btCollisionObject*>(proxy->m_clientObject)).Wake();
            return true;
        }
    } waker;
    waker.layers = _role.meets;
    const btBroadphaseProxy& proxy = *_native.getBroadphaseHandle();
    const btVector3 margin(reach, reach, reach);
    Simulation::Get().world.getBroadphase()->aabbTest(proxy.m_aabbMin - margin, proxy.m_aabbMax + margin,
                                                      waker);
}

void Body::Settle() {
    const btVector3 velocity = _native.getLinearVelocity();
    if (velocity.length() > kStirringSpeed) WakeNeighbours(velocity.length() * Time::kFixedStep);
    if (isSupported) {
        if (velocity.length() < kSlowSpeed) _native.setLinearVelocity(velocity * (1 - kSlowLoss));
        _native.setAngularVelocity(_native.getAngularVelocity() * (1 - kRollingLoss));
    }
    if (glm::distance(_now.position, _restingPose.position) > kRestDistance ||
        std::abs(glm::dot(_now.rotation, _restingPose.rotation)) < kRestCosine) {
        _restingPose = _now;
        _restingSeconds = 0;
    } else if ((_restingSeconds += Time::kFixedStep) > kRestSeconds) {
        _isAsleep = true;
        _native.setLinearVelocity({0, 0, 0});
        _native.setAngularVelocity({0, 0, 0});
        SetMass();
    }
}

}  // namespace Engine
