/*
 * Makes the tweens that move, turn and scale objects, and those that hand plain numbers to a
 * function. The helpers at the top build a source, which reads the start value when the motion
 * begins and returns a function that writes the value for a progress. The public functions further
 * down mostly choose a property and an axis for them. Each motion also tells its distance, from
 * which SpeedBased works out the duration.
 */
#include "engine/tween/tweens.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace Engine::Tweens {
namespace {

// More samples follow the curve more closely but make a longer table: 4 knots are 3 legs, so 49
// points with the first.
constexpr int kSamplesPerPathLeg = 16;

// A getter and its setter as member pointers, so that one helper serves every property of the same
// type.
template <class T>
struct Property {
    T (Object::*get)() const;
    void (Object::*set)(T);
};

constexpr Property<Vec3> kPosition{&Object::Position, &Object::SetPosition};
constexpr Property<Vec3> kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Property<Vec3> kScale{&Object::LocalScale, &Object::SetLocalScale};
constexpr Property<Vec2> kAnchored{&Object::AnchoredPosition, &Object::SetAnchoredPosition};
constexpr Property<Vec2> kSizeDelta{&Object::SizeDelta, &Object::SetSizeDelta};
constexpr Property<Quat> kRotation{&Object::Rotation, &Object::SetRotation};
constexpr Property<Quat> kLocalRotation{&Object::LocalRotation, &Object::SetLocalRotation};

template <class T>
Tween To(Object* target, Property<T> property, T to, float seconds) {
    return {target, seconds, [=] {
                const T from = (target->*property.get)();
                // The progress is not clamped, so curves that overshoot carry the value past `to`
                // and back.
                return Motion{[=](float t) { (target->*property.set)(glm::mix(from, to, t)); },
                              glm::distance(from, to)};
            }};
}

// Leaves the other axes to whoever else moves them.
template <class T>
Tween AxisTo(Object* target, Property<T> property, int axis, float to, float seconds) {
    return {target, seconds, [=] {
                const float from = (target->*property.get)()[axis];
                const auto show = [=](float t) {
                    T value = (target->*property.get)();
                    value[axis] = glm::mix(from, to, t);
                    (target->*property.set)(value);
                };
                return Motion{show, std::abs(to - from)};
            }};
}

Tween TurnTo(Object* target, Property<Quat> property, Vec3 degrees, float seconds) {
    return {target, seconds, [=] {
                const Quat from = (target->*property.get)();
                // The rotation that leads from the present one to the wanted one: `turn * from` is
                // the goal.
                Quat turn = glm::normalize(Euler(degrees) * glm::conjugate(from));
                // A quaternion and its negative are the same rotation, but a negative w means more
                // than half a turn. Flipping it makes 270 degrees one way into 90 the other way.
                if (turn.w < 0) turn = -turn;
                const float angle = glm::angle(turn);
                const Vec3 axis = glm::axis(turn);
                const auto show = [=](float t) {
                    (target->*property.set)(glm::normalize(glm::angleAxis(angle * t, axis) * from));
                };
                // The angle is in radians for angleAxis, while a speed is given in degrees.
                return Motion{show, glm::degrees(angle)};
            }};
}

Tween HopTo(Object* target, Property<Vec3> property, Vec3 to, float height, int jumps, float seconds) {
    const auto source = [=] {
        const Vec3 from = (target->*property.get)();
        const auto show = [=](float t) {
            // The share of the present hop, which makes a parabola: with 2 jumps, progress 0.25
            // gives 0.5, the top, where 4 * 0.5 * 0.5 is 1 times the height. At progress 1 it is 0
            // again, so the object lands on `to`. The clamp keeps an overshoot from starting
            // another hop.
            const float hop = glm::fract(Clamp01(t) * jumps);
            (target->*property.set)(glm::mix(from, to, t) + kUp * (height * 4 * hop * (1 - hop)));
        };
        return Motion{show, glm::distance(from, to)};
    };
    // Linear in place of the default curve, so that all hops take the same time; a later Easing
    // call still replaces it.
    return Tween(target, seconds, source).Easing(Ease::Linear);
}

// A curve as short straight pieces, each point with its distance from the start.
struct Track {
    std::vector<Vec3> points;
    // As long as `points` and never decreasing, which the binary search in At relies on.
    std::vector<float> distances;

    // Needs at least one knot. A single one gives a track of one point and length 0.
    explicit Track(const std::vector<Vec3>& knots) : points{knots.front()}, distances{0} {
        const int last = static_cast<int>(knots.size()) - 1;
        // The curve needs a neighbour on both sides of a leg, so the end knots stand in for the
        // ones beyond them.
        const auto knot = [&](int i) { return knots[std::clamp(i, 0, last)]; };
        for (int leg = 0; leg < last; ++leg) {
            for (int sample = 1; sample <= kSamplesPerPathLeg; ++sample) {
                const Vec3 point = glm::catmullRom(knot(leg - 1), knot(leg), knot(leg + 1), knot(leg + 2),
                                                   static_cast<float>(sample) / kSamplesPerPathLeg);
                distances.push_back(distances.back() + glm::distance(points.back(), point));
                points.push_back(point);
            }
        }
        // Ends on the last knot exactly, without the rounding of the spline.
        points.back() = knots.back();
    }

    Vec3 At(float share) const {
        const float distance = share * distances.back();
        // The first point farther away than the distance. With distances 0, 2 and 5, a share of
        // 0.7 is 3.5, so `next` is 2 and the result lies halfway between points 1 and 2. The two
        // distances around it always differ, even where knots coincide.
        const size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
        if (next == 0) return points.front();
        // Reached at the end, beyond it, and on a track without length, where no point is farther.
        if (next == points.size()) return points.back();
        return glm::mix(points[next - 1], points[next],
                        InverseLerp(distances[next - 1], distances[next], distance));
    }
};

Tween Follow(Object* target, Property<Vec3> property, std::vector<Vec3> points, float seconds) {
    // Mutable, because the start is put into the lambda's own copy of the points.
    return {target, seconds, [=]() mutable {
                const Vec3 from = (target->*property.get)();
                // Gives Track the knot it needs, and avoids an empty first leg if the object
                // already stands on the first point.
                if (points.empty() || points.front() != from) points.insert(points.begin(), from);
                const Track track(points);
                return Motion{[=](float t) { (target->*property.set)(track.At(t)); }, track.distances.back()};
            }};
}

}  // namespace

// No source makes it a sequence; its duration grows from 0 as steps are added.
Tween Sequence(const Owner& owner) {
    return {&owner, 0, {}};
}

Tween Value(const Owner& owner, float from, float to, float seconds, std::function<void(float)> show) {
    return {&owner, seconds, [=] {
                return Motion{[=](float t) { show(glm::mix(from, to, t)); }, std::abs(to - from)};
            }};
}

Tween Count(const Owner& owner, int from, int to, float seconds, std::function<void(int)> show) {
    // In double, because the difference of two ints may overflow an int, and float cannot hold
    // every large int exactly.
    const double span = static_cast<double>(to) - from;
    return {&owner, seconds, [=] {
                // Rounds to the nearest, so from 0 to 10 a progress of 0.26 shows 3.
                return Motion{[=](float t) { show(std::lround(from + span * t)); }, float(std::abs(span))};
            }};
}

// clang-format off
Tween Move(Target target, Vec3 to, float seconds) { return To(target, kPosition, to, seconds); }
Tween MoveY(Target target, float to, float seconds) { return AxisTo(target, kPosition, 1, to, seconds); }
Tween LocalMove(Target target, Vec3 to, float seconds) { return To(target, kLocalPosition, to, seconds); }
Tween LocalMoveX(Target target, float to, float seconds) { return AxisTo(target, kLocalPosition, 0, to, seconds); }
Tween LocalMoveY(Target target, float to, float seconds) { return AxisTo(target, kLocalPosition, 1, to, seconds); }
Tween AnchorMove(Target target, Vec2 to, float seconds) { return To(target, kAnchored, to, seconds); }
Tween AnchorMoveX(Target target, float to, float seconds) { return AxisTo(target, kAnchored, 0, to, seconds); }
Tween AnchorMoveY(Target target, float to, float seconds) { return AxisTo(target, kAnchored, 1, to, seconds); }
Tween Scale(Target target, Vec3 to, float seconds) { return To(target, kScale, to, seconds); }
Tween Scale(Target target, float to, float seconds) { return Scale(target, Vec3(to), seconds); }
Tween ScaleX(Target target, float to, float seconds) { return AxisTo(target, kScale, 0, to, seconds); }
Tween ScaleY(Target target, float to, float seconds) { return AxisTo(target, kScale, 1, to, seconds); }
Tween SizeDelta(Target target, Vec2 to, float seconds) { return To(target, kSizeDelta, to, seconds); }
// clang-format on

Tween Rotate(Target target, Vec3 degrees, float seconds) {
    return TurnTo(target, kRotation, degrees, seconds);
}

Tween LocalRotate(Target target, Vec3 degrees, float seconds) {
    return TurnTo(target, kLocalRotation, degrees, seconds);
}

Tween Spin(Target target, Vec3 degrees, float seconds) {
    return {target, seconds, [=] {
                const Quat from = target->LocalRotation();
                // Scales the angles instead of blending two rotations, so 720 degrees really are
                // two turns, with 360 at the halfway point. Multiplying on the right turns around
                // the object's own axes.
                return Motion{[=](float t) { target->SetLocalRotation(from * Euler(degrees * t)); },
                              glm::length(degrees)};
            }};
}

Tween Jump(Target target, Vec3 to, float height, int jumps, float seconds) {
    return HopTo(target, kPosition, to, height, jumps, seconds);
}

Tween LocalJump(Target target, Vec3 to, float height, int jumps, float seconds) {
    return HopTo(target, kLocalPosition, to, height, jumps, seconds);
}

Tween Path(Target target, std::vector<Vec3> points, float seconds) {
    // Follow puts the position at the beginning of the motion before these points, so an empty
    // list leaves the object where it is.
    return Follow(target, kPosition, std::move(points), seconds);
}

}  // namespace Engine::Tweens
