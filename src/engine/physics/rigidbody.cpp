/*
 * Turns forces into changes of velocity, and links itself to the Body that the Collider owns.
 */
#include "engine/physics/rigidbody.h"

#include "engine/base/log.h"
#include "engine/physics/body.h"

namespace Engine {

void Rigidbody::Awake() {
    _collider = object.Get<Collider>();
    if (!_collider) return Log::Fault(fmt::format("The rigid body of {} has no collider", object.name));
    _collider->_body->rigidbody = this;
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    // Force is spread over time by the step, while other modes act at once: 10 on a mass of 2 adds
    // 5.
    if (!isKinematic) velocity += force / mass * (mode == ForceMode::Force ? Time::kFixedStep : 1);
}

void Rigidbody::AddExplosionForce(float force, Vec3 origin, float radius, float upwardModifier,
                                  ForceMode mode) {
    // Fades linearly: at distance 1 of radius 4, 0.75 of the force remains. Without a positive
    // radius it acts in full everywhere.
    const float share = radius > 0 ? 1 - Clamp01(glm::distance(Position(), origin) / radius) : 1;
    const Vec3 away = Position() - origin + kUp * upwardModifier;
    // A zero vector cannot be normalised, so a blast at the very centre pushes upwards.
    AddForce((away == Vec3(0) ? kUp : glm::normalize(away)) * (force * share), mode);
}

Vec3 Rigidbody::Position() const {
    return _collider ? _collider->_body->Position() : object.Position();
}

}  // namespace Engine
