/*
 * Builds distance formulas for the basic solids and hands each to MakeShape with bounds around it.
 * The formulas capture their numbers by value, so a shape outlives the call that made it. Cone and
 * torus are measured in a flat profile: distance from the y axis against height. A tube is put
 * together from the rest: a spline is sampled into balls, neighbouring balls become capsules, and
 * the capsules are united.
 */
#include "bake/models/shapes/solids.h"

namespace Bake {
namespace {

float FromYAxis(Vec3 p) {
    return std::sqrt(p.x * p.x + p.z * p.z);
}

}  // namespace

Shape Sphere(float radius) {
    return MakeShape({Vec3(-radius), Vec3(radius)}, [=](Vec3 p) { return glm::length(p) - radius; });
}

// Dividing by the slope turns the scaled length back into a distance, in general an estimate. With
// radii (2, 1, 1) the point (4, 0, 0) has level 2 and slope 1, giving 2. At the centre the slope
// is 0, so the smallest radius is returned, negated.
Shape Ellipsoid(Vec3 radii) {
    return MakeShape({-radii, radii}, [inverse = 1.0f / radii](Vec3 p) {
        const float level = glm::length(p * inverse);
        const float slope = glm::length(p * inverse * inverse);
        return slope > 0 ? level * (level - 1) / slope : -1 / Longest(inverse);
    });
}

Shape Box(Vec3 size, float rounding) {
    const Bounds bounds{-size / 2.0f, size / 2.0f};
    // Stops at half the shortest side, past which the core would turn inside out: a size of (4, 2,
    // 6) allows 1 at most.
    rounding = std::min(rounding, -Longest(bounds.min));
    return MakeShape(bounds,
                     [=, core = Grown(bounds, -rounding)](Vec3 p) { return DistanceTo(core, p) - rounding; });
}

Shape Cone(float bottomRadius, float topRadius, float height, float rounding) {
    const float widest = std::max(bottomRadius, topRadius);
    // Leaves the shrunken profile some height, so that `side` has a length to divide by below.
    rounding = std::min({rounding, height * 0.499f, widest * 0.999f});
    const Vec2 bottom(std::max(0.0f, bottomRadius - rounding), rounding - height / 2);
    const Vec2 top(std::max(0.0f, topRadius - rounding), -bottom.y);
    const Vec3 reach(widest, height / 2, widest);
    return MakeShape({-reach, reach}, [=, side = top - bottom](Vec3 p) {
        const Vec2 q(FromYAxis(p), p.y);
        const Vec2 toCap(std::max(0.0f, q.x - (q.y < 0 ? bottom.x : top.x)), std::abs(q.y) - top.y);
        const Vec2 toSide = q - bottom - side * Clamp01(glm::dot(q - bottom, side) / glm::dot(side, side));
        const float distance = std::sqrt(std::min(glm::dot(toCap, toCap), glm::dot(toSide, toSide)));
        return (toSide.x < 0 && toCap.y < 0 ? -distance : distance) - rounding;
    });
}

Shape Torus(float radius, float thickness) {
    const Vec3 reach(radius + thickness, thickness, radius + thickness);
    return MakeShape({-reach, reach},
                     [=](Vec3 p) { return glm::length(Vec2(FromYAxis(p) - radius, p.y)) - thickness; });
}

Shape HalfSpace(int axis, float side, float from) {
    Bounds bounds{Vec3(-kEndless), Vec3(kEndless)};
    (side > 0 ? bounds.min : bounds.max)[axis] = from;
    return MakeShape(bounds, [=](Vec3 p) { return (from - p[axis]) * side; });
}

Shape Arc(float radius, float thickness, float degrees) {
    const float half = glm::radians(std::min(degrees, 360.0f)) / 2;
    const Vec2 end(std::sin(half), std::cos(half));
    const float width = radius * (end.y < 0 ? 1 : end.x);
    return MakeShape(Grown({{-width, radius * end.y, 0}, {width, radius, 0}}, thickness), [=](Vec3 p) {
        const Vec2 q(std::abs(p.x), p.y);
        // Past the end of the arc the nearest ring point is the end itself; elsewhere it lies
        // straight out from the centre. The law of cosines then gives the distance.
        const float along = end.y * q.x > end.x * q.y ? glm::dot(q, end) : glm::length(q);
        return std::sqrt(std::max(0.0f, glm::dot(p, p) + radius * (radius - 2 * along))) - thickness;
    });
}

Shape Capsule(Vec4 from, Vec4 to) {
    const Vec3 a(from), b(to);
    const float length = std::max(glm::distance(a, b), 1e-6f);
    const Vec3 axis = (b - a) / length;
    const float taper = (to.w - from.w) / length;
    // On a tapered side, the nearest ball lies a little towards the thick end.
    const float lean = taper / std::sqrt(std::max(1e-6f, 1 - taper * taper));
    return MakeShape(Joined(Grown({a, a}, from.w), Grown({b, b}, to.w)), [=](Vec3 p) {
        const float along = glm::dot(p - a, axis);
        // With radii 1 and 4 over a length of 5, taper is 0.6 and lean 0.75, so a point 4 off the
        // axis is measured from a ball 3 further along, but not past the end.
        const float nearest = std::clamp(along + lean * glm::length(p - a - axis * along), 0.0f, length);
        return glm::length(p - a - axis * nearest) - from.w - taper * nearest;
    });
}

Shape Tube(const std::vector<Vec4>& points) {
    constexpr int kStepsBetween = 12;
    const std::vector<Vec4> path = Spline(points, false, kStepsBetween);
    std::vector<Shape> links;
    for (size_t i = 1; i < path.size(); i++) links.push_back(Capsule(path[i - 1], path[i]));
    return Union(std::move(links));
}

// Evaluates a Catmull-Rom curve over all four components. Each stretch gives its start but not its
// end, so 3 points at 12 steps make 25 when open, and 36 when closed, where the first is not
// repeated.
std::vector<Vec4> Spline(const std::vector<Vec4>& points, bool closed, int stepsBetween) {
    const int count = static_cast<int>(points.size());
    const auto at = [&](int i) {
        if (closed) return points[(i + count) % count];
        // An open end lacks a neighbour, so one is mirrored: before 1 and 3 comes -1.
        if (i < 0) return 2.0f * points[0] - points[1];
        return i < count ? points[i] : 2.0f * points[count - 1] - points[count - 2];
    };
    std::vector<Vec4> path;
    for (int i = 0; i < (closed ? count : count - 1); i++) {
        const Vec4 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int step = 0; step < stepsBetween; step++) {
            const float t = float(step) / stepsBetween;
            path.push_back(
                b +
                t / 2 * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    if (!closed) path.push_back(points.back());
    return path;
}

}  // namespace Bake
