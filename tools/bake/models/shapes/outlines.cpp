/*
 * Makes flat outlines and turns them into solids. An outline is a distance field that ignores z,
 * negative inside, with a box that is endless in z. The solids ask the outline for its distance
 * and combine it with z, or with the distance from the y axis, and get finite boxes. Tabulated
 * trades an outline's own arithmetic for a lookup; Curve, Puffed and Lettering build on it.
 */
#include "bake/models/shapes/outlines.h"

#include "bake/models/shapes/grid.h"
#include "bake/models/shapes/solids.h"

namespace Bake {
namespace {

Bounds WithDepth(const Bounds& bounds, float depth) {
    return {{Vec2(bounds.min), -depth / 2}, {Vec2(bounds.max), depth / 2}};
}

Bounds Endless(Vec2 min, Vec2 max) {
    return {{min, -kEndless}, {max, kEndless}};
}

// Sampling an outline needs a finite area, so endless ones are refused here before a table is
// sized by them.
Rect AreaOf(const Shape& outline) {
    const Rect area{outline->bounds.min, outline->bounds.max};
    if (area.IsEmpty() || glm::length(area.Size()) >= kEndless) {
        throw std::invalid_argument("the outline is empty or has no end");
    }
    return area;
}

// How far from the edge the outline's innermost point lies.
float Thickness(const Shape& outline) {
    // Tries 65 by 65 points, so the result can fall slightly short of the true depth.
    constexpr int kSamples = 64;
    const Rect area = AreaOf(outline);
    float deepest = 0;
    for (int y = 0; y <= kSamples; y++) {
        for (int x = 0; x <= kSamples; x++) {
            deepest =
                std::max(deepest, -outline->At({area.min + area.Size() * Vec2(x, y) / float(kSamples), 0}));
        }
    }
    // Callers scale by the thickness, and 0 would leave them without a usable slope or section.
    if (deepest == 0) throw std::invalid_argument("the outline has no inside");
    return deepest;
}

// Cubic B-spline weights, which add up to 1: at t = 0 they are 1/6, 4/6, 1/6 and 0. They keep
// slopes continuous from cell to cell, so normals show no grid.
Vec4 SplineWeights(float t) {
    const float u = 1 - t;
    return Vec4(u * u * u, 4 - 3 * t * t * (1 + u), 4 - 3 * u * u * (1 + t), t * t * t) / 6.0f;
}

// Reads from one cell before to two cells after, unchecked, so `at` must lie between 1 and the
// size less 3.
float Interpolate(const Grid<float>& grid, Vec2 at) {
    const glm::ivec2 cell(at);
    const Vec4 across = SplineWeights(at.x - cell.x), down = SplineWeights(at.y - cell.y);
    float sum = 0;
    for (int row = 0; row < 4; row++) {
        const float* values = &grid.values[(cell.y + row - 1) * grid.width + cell.x - 1];
        sum += down[row] * glm::dot(across, Vec4(values[0], values[1], values[2], values[3]));
    }
    return sum;
}

}  // namespace

Shape Circle(float radius) {
    return MakeShape(Endless(Vec2(-radius), Vec2(radius)),
                     [=](Vec3 p) { return glm::length(Vec2(p)) - radius; });
}

Shape Rectangle(Vec2 size, float rounding) {
    return Box({size, 2 * kEndless}, rounding);
}

// Contours close by themselves. A point is inside when the edges wind around it in sum, so a hole
// has to run the opposite way to the contour around it.
Shape Polygon(const std::vector<Contour>& contours) {
    struct Edge {
        Vec2 from, along;
        float inverseSquare;
    };
    std::vector<Edge> edges;
    Vec2 min(kEndless), max(-kEndless);
    for (const Contour& contour : contours) {
        for (size_t i = 0; i < contour.size(); i++) {
            const Vec2 along = contour[(i + 1) % contour.size()] - contour[i];
            // Repeated points make edges without length, whose inverse square would be infinite.
            if (along != Vec2(0)) edges.push_back({contour[i], along, 1 / glm::dot(along, along)});
            min = glm::min(min, contour[i]);
            max = glm::max(max, contour[i]);
        }
    }
    return MakeShape(Endless(min, max), [edges = std::move(edges)](Vec3 p) {
        float nearest = INFINITY;
        int winding = 0;
        for (const auto& [from, along, inverseSquare] : edges) {
            const Vec2 offset = Vec2(p) - from;
            // The gap to the edge's nearest point; the clamp keeps that point between the two
            // ends. Squares are compared, and the root is taken once at the end.
            const Vec2 gap = offset - along * Clamp01(glm::dot(offset, along) * inverseSquare);
            nearest = std::min(nearest, glm::dot(gap, gap));
            // Nudged, so that a row of samples never runs exactly through a corner.
            const float y = offset.y + 1.37e-5f;
            // The edge must span the point's row and cross it to the right of the point. Upward
            // crossings add 1 and downward ones take 1 away, so a point left or right of a square
            // ends at 0.
            if ((y >= 0) != (y >= along.y) && (along.x * y > along.y * offset.x) == (along.y > 0)) {
                winding += along.y > 0 ? 1 : -1;
            }
        }
        return winding == 0 ? std::sqrt(nearest) : -std::sqrt(nearest);
    });
}

Shape Curve(const Contour& through) {
    constexpr int kStepsInAll = 160;
    std::vector<Vec4> points;
    for (const Vec2 point : through) points.emplace_back(point, 0, 0);
    // More points get fewer steps each: 8 give 4 + 20 = 24. There must be at least one point, as
    // their number divides.
    const auto path = Spline(points, true, 4 + kStepsInAll / static_cast<int>(points.size()));
    return Tabulated(Polygon({Contour(path.begin(), path.end())}), 0);
}

// Corners run clockwise from the top, outer and inner in turn; 5 points make 10 corners, 36
// degrees apart.
Shape Star(int points, float outer, float inner) {
    Contour corners;
    for (int i = 0; i < 2 * points; i++) {
        corners.push_back((i % 2 ? inner : outer) *
                          Vec2(std::sin(i * kPi / points), std::cos(i * kPi / points)));
    }
    return Polygon({corners});
}

// Samples the outline once on a grid with a margin around it, blurs that if asked, and answers
// from the grid afterwards.
Shape Tabulated(const Shape& outline, float softness) {
    constexpr float kCellsAcross = 80;
    const Rect area = AreaOf(outline);
    const float mean = std::sqrt(area.Size().x * area.Size().y);
    // An 80 by 80 outline without softness gets cells of 1, a margin of 20 and a table of 122 by
    // 122.
    const float cell = mean / kCellsAcross;
    const float margin = mean / 4 + 2 * softness;
    const Vec2 origin = area.min - margin;

    Grid<float> table(glm::ivec2((area.Size() + 2 * margin) / cell) + 2);
    table.ForEach([&](int x, int y) { table(x, y) = outline->At({origin + Vec2(x, y) * cell, 0}); });
    return MakeShape(Endless(area.min - cell, area.max + cell),
                     [=, table = Blurred(table, softness / cell)](Vec3 p) {
                         const Vec2 at = (Vec2(p) - origin) / cell;
                         // Keeps Interpolate's four by four values within the table.
                         const Vec2 within = glm::clamp(at, Vec2(1), Vec2(table.Size() - 3));
                         const float distance = Interpolate(table, within);
                         // Beyond the table, the way to its rim and the distance stored there are
                         // joined as the sides of a right angle, so the field keeps growing.
                         return at == within ? distance : glm::length(Vec3((at - within) * cell, distance));
                     });
}

Shape Extruded(Shape outline, float depth, float rounding) {
    // A larger rounding would not fit between the two faces.
    rounding = std::min(rounding, depth / 2);
    return MakeShape(WithDepth(outline->bounds, depth), [=](Vec3 p) {
        // Both distances are measured from a solid shrunk by the rounding, which is taken off
        // again below. Without rounding, 3 beyond the outline and 4 above the face give 5; inside,
        // the nearer wall counts.
        const Vec2 beyond = Vec2(outline->At({p.x, p.y, 0}), std::abs(p.z) - depth / 2) + rounding;
        return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - rounding;
    });
}

Shape Puffed(const Shape& outline, float depth) {
    // Softening takes the crease out of the middle, where two edges are equally near.
    const float softness = Thickness(outline) * 0.22f;
    const Shape soft = Tabulated(outline, softness);
    // Measured again, because softening changes how deep the middle lies.
    const float thickness = Thickness(soft);
    const Shape section = Ellipsoid({thickness, thickness, depth / 2});
    return MakeShape(WithDepth(Grown(soft->bounds, softness), depth), [=](Vec3 p) {
        // The depth below the edge picks a place on an ellipse: at the edge it is the ellipse's
        // rim, with no height, and in the middle its top, at half the depth.
        return section->At({std::max(0.0f, soft->At(p) + thickness), 0, p.z});
    });
}

Shape Chiselled(const Shape& outline, float depth) {
    const float thickness = Thickness(outline);
    // The normal of a face that climbs from the edge to half the depth over the outline's
    // thickness.
    const Vec2 slope = glm::normalize(Vec2(depth / 2, thickness));
    const float softness = thickness * 0.08f;
    return MakeShape(WithDepth(outline->bounds, depth * 1.1f), [=](Vec3 p) {
        const float edge = outline->At({p.x, p.y, 0});
        // The hypot rounds off the crease that the plain size of z would have at 0. The maximum
        // keeps the solid within the outline.
        return std::max(edge, glm::dot(slope, {edge, std::hypot(p.z, softness) - softness}));
    });
}

Shape Lathed(Shape outline, int sides) {
    const Bounds& flat = outline->bounds;
    const float wedge = 2 * kPi / std::max(sides, 1);
    // The outline gives the middle of a flat side, so corners stick out further: with 4 sides by 1
    // / cos 45° = 1.41.
    const float reach = sides > 0 ? flat.max.x / std::cos(wedge / 2) : flat.max.x;
    return MakeShape({{-reach, flat.min.y, -reach}, {reach, flat.max.y, reach}}, [=](Vec3 p) {
        float out = std::sqrt(p.x * p.x + p.z * p.z);
        // Takes the angle from the middle of the nearest side and projects onto it, which makes
        // the distance constant along that side.
        if (sides > 0) out *= std::cos(std::remainder(std::atan2(p.x, p.z), wedge));
        return outline->At({out, p.y, 0});
    });
}

}  // namespace Bake
