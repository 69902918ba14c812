// The kinds of tween; tween.h says how to set one up, chain it and await it. Times are seconds. A null
// target gives a dead tween. Colours and fills are in graphic_tweens.h.
#pragma once

#include <vector>

#include "engine/object/object.h"
#include "engine/tween/tween.h"

namespace Engine::Tweens {

using Target = Ref<Object>;

// Empty at first; it dies with its owner.
Tween Sequence(const Owner& owner);

// Any number, handed to `show` at every step.
Tween Value(const Owner& owner, float from, float to, float seconds, std::function<void(float)> show);
Tween Count(const Owner& owner, int from, int to, float seconds, std::function<void(int)> show);

Tween Move(Target target, Vec3 to, float seconds);
Tween MoveY(Target target, float to, float seconds);
Tween LocalMove(Target target, Vec3 to, float seconds);
Tween LocalMoveX(Target target, float to, float seconds);
Tween LocalMoveY(Target target, float to, float seconds);
Tween AnchorMove(Target target, Vec2 to, float seconds);
Tween AnchorMoveX(Target target, float to, float seconds);
Tween AnchorMoveY(Target target, float to, float seconds);

Tween Scale(Target target, Vec3 to, float seconds);
Tween Scale(Target target, float to, float seconds);
Tween ScaleX(Target target, float to, float seconds);
Tween ScaleY(Target target, float to, float seconds);
Tween SizeDelta(Target target, Vec2 to, float seconds);

// To these Euler angles, the shortest way.
Tween Rotate(Target target, Vec3 degrees, float seconds);
Tween LocalRotate(Target target, Vec3 degrees, float seconds);
// By these angles around its own axes, however many turns they make.
Tween Spin(Target target, Vec3 degrees, float seconds);

// Hops there, rising `height` above the straight line.
Tween Jump(Target target, Vec3 to, float height, int jumps, float seconds);
Tween LocalJump(Target target, Vec3 to, float height, int jumps, float seconds);

// From where it is through the points, along a Catmull-Rom curve at an even pace.
Tween Path(Target target, std::vector<Vec3> points, float seconds);

// Springs out by the punch and swings back to rest, `vibrato` times a second. With elasticity 0 it never
// swings past its rest. Punches and shakes that overlap all end at the same rest.
Tween PunchScale(Target target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Target target, float punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Target target, Vec3 degrees, float seconds, int vibrato = 10, float elasticity = 1);

struct Shake {
    int vibrato = 10;       // Jolts a second.
    float randomness = 90;  // Degrees by which a jolt may stray from straight back.
    bool fadesOut = true;
};

// With one strength, an object on the canvas (one with a size) shakes within the canvas only.
Tween ShakePosition(Target target, Vec3 strength, float seconds, Shake shake = {});
Tween ShakePosition(Target target, float strength, float seconds, Shake shake = {});
Tween ShakeRotation(Target target, Vec3 degrees, float seconds, Shake shake = {});
Tween ShakeRotation(Target target, float degrees, float seconds, Shake shake = {});
Tween ShakeScale(Target target, float strength, float seconds, Shake shake = {});

}  // namespace Engine::Tweens
