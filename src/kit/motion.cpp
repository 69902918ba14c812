/*
 * Turns elapsed time into a phase from 0 to 1 and poses the object from it. The factory functions
 * just choose a kind, a reach and a period. Phase 0 is the rest pose, which disabling the
 * component relies on.
 */
#include "kit/motion.h"

namespace Kit {
namespace {

float Wave(float phase) {
    return std::sin(phase * 2 * kPi);
}

}  // namespace

void IdleMotion::Update() {
    // Unscaled time keeps the motion going while game time is slowed or stopped.
    Show(glm::fract(_phase + Time::UnscaledDeltaTime() / _period));
}

void IdleMotion::Show(float phase) {
    switch (_kind) {
        case Kind::Breathe: object.SetLocalScale(1 + _amount.x * Wave(phase)); break;
        case Kind::Sway: object.SetAngle(_amount.x * Wave(phase)); break;
        case Kind::Spin: object.SetAngle(_amount.x * phase); break;
        case Kind::Bob:
            // Adds the change since the last phase, so other code may move the object meanwhile.
            // With a reach of 12, going from phase 0 to 0.25 adds 12, and Show(0) takes it off
            // again. The old phase must still be stored here.
            object.SetAnchoredPosition(object.AnchoredPosition() + _amount * (Wave(phase) - Wave(_phase)));
            break;
    }
    _phase = phase;
}

IdleMotion& Bob(Parent target, float height, float seconds) {
    return Drift(target, {0, height}, seconds);
}

IdleMotion& Drift(Parent target, Vec2 reach, float seconds) {
    return target.object.Add<IdleMotion>(IdleMotion::Kind::Bob, reach, seconds);
}

IdleMotion& Breathe(Parent target, float swell, float seconds) {
    return target.object.Add<IdleMotion>(IdleMotion::Kind::Breathe, Vec2(swell), seconds);
}

IdleMotion& Sway(Parent target, float degrees, float seconds) {
    return target.object.Add<IdleMotion>(IdleMotion::Kind::Sway, Vec2(degrees), seconds);
}

IdleMotion& Spin(Parent target, float secondsPerTurn) {
    return target.object.Add<IdleMotion>(IdleMotion::Kind::Spin, Vec2(-360), secondsPerTurn);
}

}  // namespace Kit
