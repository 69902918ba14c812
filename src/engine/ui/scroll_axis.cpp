/*
 * Turns a finger's travel and the passing of time into one offset. Grab, Pull and Release come in
 * that order and leave a velocity behind. Step then moves the offset on: by a spring towards a
 * target or a passed end, or else by coasting. While the axis is held, Step does nothing, so only
 * pulls and jumps move it.
 */
#include "engine/ui/scroll_axis.h"

#include "engine/base/math.h"

namespace Engine {
namespace {

constexpr float kSpeedLeftAfterASecond = 0.1f;
constexpr float kStretchPerPull = 0.55f;
constexpr float kSpringRate = 20;         // Per second.
constexpr float kVelocityMemory = 0.05f;  // Seconds of the finger's past that make its speed.
constexpr float kMaxSpeed = 12000;
constexpr float kRestSpeed = 10;
constexpr float kRestDistance = 0.25f;

// The further the pull, the less it gives, and never a whole view.
float Stretch(float pull, float viewSize) {
    if (viewSize <= 0) return 0;
    const float give = pull * kStretchPerPull;
    return give / (1 + std::abs(give) / viewSize);
}

// The inverse of Stretch. In a view of 1000, a pull of 1000 shows as 550 / 1.55, about 355, and
// 355 gives back about 1000. A stretch of a whole view or more has no inverse and is returned as
// it is.
float PullFor(float stretch, float viewSize) {
    if (std::abs(stretch) >= viewSize) return stretch;
    return stretch / (1 - std::abs(stretch) / viewSize) / kStretchPerPull;
}

}  // namespace

void ScrollAxis::Grab(double time) {
    _held = true;
    // A grab during the spring back starts from the pull that would give the present stretch, so
    // the content does not leap at the first Pull.
    _grabbedAt = Clamped(offset) + PullFor(offset - Clamped(offset), viewSize);
    _pulled = 0;
    _pulledTime = time;
    _velocity = 0;
    _target.reset();
}

void ScrollAxis::Pull(float distanceSinceGrab, double time) {
    const float wanted = _grabbedAt + distanceSinceGrab;
    offset = Clamped(wanted) + (elastic ? Stretch(wanted - Clamped(wanted), viewSize) : 0);

    const auto elapsed = static_cast<float>(time - _pulledTime);
    // Events can share one time. The distance is then left out of _pulled, so the next later event
    // counts it.
    if (elapsed <= 0) return;
    const float speed = std::clamp((distanceSinceGrab - _pulled) / elapsed, -kMaxSpeed, kMaxSpeed);
    // Weighted by time: 0.01 s counts for a fifth, 0.05 s or more replaces the old speed.
    _velocity = Lerp(_velocity, speed, Clamp01(elapsed / kVelocityMemory));
    _pulled = distanceSinceGrab;
    _pulledTime = time;
}

void ScrollAxis::Release(double time) {
    _held = false;
    // A finger that rested before it lifted throws nothing.
    _velocity *=
        1 - InverseLerp(kVelocityMemory, 2 * kVelocityMemory, static_cast<float>(time - _pulledTime));
    if (offset != Clamped(offset)) _velocity = 0;
}

void ScrollAxis::JumpTo(float target) {
    // Keeps a held finger in step with the jump: grabbed at 250, pulled 50 and sent to 100, it
    // goes on from 50, so a pull of 60 gives 110.
    _grabbedAt += Clamped(target) - offset;
    offset = Clamped(target);
    _velocity = 0;
    _target.reset();
}

void ScrollAxis::GlideTo(float target) {
    // Kept unclamped: Step clamps it each time, against the range of that moment.
    _target = target;
}

void ScrollAxis::GlideBy(float distance) {
    // Adds to a glide still under way, so two quick steps of 180 from 0 aim at 360.
    _target = Clamped(_target.value_or(offset) + distance);
}

void ScrollAxis::Step(float seconds) {
    if (_held) return;
    if (_target) {
        SpringTo(Clamped(*_target), seconds);
    } else if (offset != Clamped(offset)) {
        SpringTo(Clamped(offset), seconds);
    } else {
        // A power of the time, so that the speed falls to a tenth in a second at any frame rate.
        _velocity *= std::pow(kSpeedLeftAfterASecond, seconds);
        if (std::abs(_velocity) < kRestSpeed) _velocity = 0;
        offset += _velocity * seconds;
    }
    if (!elastic && offset != Clamped(offset)) JumpTo(offset);
}

float ScrollAxis::Clamped(float value) const {
    // Needs a range of at least 0, which ScrollView::Measure provides.
    return std::clamp(value, 0.0f, range);
}

// A critically damped spring, solved exactly so that it is the same at any frame rate.
void ScrollAxis::SpringTo(float target, float seconds) {
    const float gap = offset - target;
    const float drive = (_velocity + kSpringRate * gap) * seconds;
    const float decay = std::exp(-kSpringRate * seconds);
    const float newGap = (gap + drive) * decay;
    _velocity = (_velocity - kSpringRate * drive) * decay;
    offset = target + newGap;

    // Changing sides means that the speed carried it past the target; it stops there instead of
    // swinging back.
    const bool passed = gap * newGap < 0;
    const bool resting = std::abs(newGap) < kRestDistance && std::abs(_velocity) < kRestSpeed;
    if (passed || resting) JumpTo(target);
}

}  // namespace Engine
