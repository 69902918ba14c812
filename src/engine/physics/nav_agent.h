// Drives its object's Rigidbody over the ground towards a destination: upright, its +z in front, shoving
// aside what lies in the way. Disabled, it leaves the body to tumble.
#pragma once

#include <optional>

#include "engine/physics/rigidbody.h"

namespace Engine {

class NavAgent : public Component {
public:
    float speed = 2;
    float acceleration = 40;
    float turnSpeed = 360;  // Degrees a second.
    float stoppingDistance = 0.2f;
    bool isStopped = false;  // Stands still and keeps its destination.

    void SetDestination(Vec3 destination) { _destination = destination; }

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void TurnTowards(Vec3 heading);

    Ref<Rigidbody> _body;
    std::optional<Vec3> _destination;
};

}  // namespace Engine
