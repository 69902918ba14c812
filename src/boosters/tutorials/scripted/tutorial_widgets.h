// Small motions with which a tutorial points at things.
#pragma once

#include "core/common/systems.h"
#include "engine/object/component.h"

namespace Systems {

// Rises from 0 to 1 as t does, falls back to 0 by t = 2, and so on.
float PingPong(double t);

// To and fro between its place and another.
class TutorialArrow : public Component {
public:
    Vec3 movePosition{0};
    bool isAdditive = false;  // The other place is an offset from its own.
    float arrowSpeed = 2;     // Ways a second.

private:
    void Start() override;
};

// To and fro between where two objects were at its start.
class TutorialArrowLerp : public Component {
public:
    float speed = 1.19f;
    Ref<Object> pointA, pointB;
    bool getLocalPosition = false;

private:
    void Start() override;
    void Update() override;

    Vec3 _from{0};
    Vec3 _to{0};
};

// To and fro between two objects as they move, at its own height. It hides when checkActive does.
class TutorialArrowLerpToObject : public Component {
public:
    float speed = 1.19f;
    Ref<Object> checkActive, pointA, pointB;

private:
    void Update() override;
};

class TutorialBreathEffect : public Component {
public:
    float breathingSpeed = 1;
    float breathingScale = 0.1f;

private:
    void Start() override { _restScale = object.LocalScale(); }
    void Update() override;

    Vec3 _restScale{1};
};

}  // namespace Systems
