/*
 * In each fixed step, steers the body's horizontal velocity towards the destination and turns the
 * object to face it, holding freezeRotation only while it is under way.
 */
#include "engine/physics/nav_agent.h"

#include "engine/physics/physics.h"

namespace Engine {
namespace {

constexpr Vec3 kGround{1, 0, 1};

}  // namespace

void NavAgent::OnEnable() {
    _body = object.Get<Rigidbody>();
}

void NavAgent::OnDisable() {
    if (_body) _body->freezeRotation = false;
}

void NavAgent::FixedUpdate() {
    if (!_body || _body->isKinematic || !Physics::autoSimulation) return;
    const Vec3 way = _destination ? (*_destination - _body->Position()) * kGround : Vec3(0);
    if (glm::length(way) <= stoppingDistance) _destination.reset();
    _body->freezeRotation = _destination && !isStopped;
    if (!_body->freezeRotation) return;

    const Vec3 heading = glm::normalize(way);
    const Vec3 change = heading * speed - _body->velocity * kGround;
    const float most = acceleration * Time::kFixedStep;
    // Changes the velocity by at most this much: a change of length 3 with a limit of 1 is cut to
    // a third, while one of 0.5 is taken whole. The max also prevents a division by zero.
    _body->velocity += change * (most / std::max(glm::length(change), most));
    TurnTowards(heading);
}

void NavAgent::TurnTowards(Vec3 heading) {
    const Quat wanted = glm::angleAxis(std::atan2(heading.x, heading.z), kUp);
    // A quaternion and its negative are the same rotation, hence the abs.
    const float angle = 2 * std::acos(Clamp01(std::abs(glm::dot(object.Rotation(), wanted))));
    const float most = glm::radians(turnSpeed) * Time::kFixedStep;
    object.SetRotation(angle <= most ? wanted : glm::slerp(object.Rotation(), wanted, most / angle));
}

}  // namespace Engine
