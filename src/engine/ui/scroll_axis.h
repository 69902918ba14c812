// The feel of scrolling along one line: following a finger, coasting, and springing back from beyond an end.
#pragma once

#include <optional>

namespace Engine {

class ScrollAxis {
public:
    float offset = 0;    // From 0 to the range; outside it while stretched.
    float range = 0;     // How much longer the content is than the view.
    float viewSize = 0;  // Limits the stretch.
    bool elastic = true;

    // Times are those of the pointer's events, so a slow frame does not change a fling.
    void Grab(double time);
    void Pull(float distanceSinceGrab, double time);
    void Release(double time);

    void JumpTo(float target);
    void GlideTo(float target);
    void GlideBy(float distance);
    void Step(float seconds);

    bool IsHeld() const { return _held; }
    float Velocity() const { return _velocity; }

private:
    float Clamped(float value) const;
    void SpringTo(float target, float seconds);

    bool _held = false;
    float _grabbedAt = 0;
    float _pulled = 0;
    double _pulledTime = 0;
    float _velocity = 0;
    std::optional<float> _target;
};

}  // namespace Engine
