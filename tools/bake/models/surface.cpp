/*
 * Turns a distance field into triangles, splits them where crisp paints end, and thins them out.
 * The mesher descends into grid blocks near the surface and puts one point in each crossed cell;
 * quads come last, since each needs the points of neighbouring cells. Painting splits the
 * triangles one paint after another, then copies points so that each belongs to a single coat.
 * Simplifying yields indices into the same points.
 */
#include "bake/models/surface.h"

#include <map>
#include <unordered_map>

#include <meshoptimizer.h>

namespace Bake {
namespace {

using Cell = glm::ivec3;

class Nets {
public:
    // The margin puts grid points beyond the bounds on both sides: a box 10 cells wide gets 14,
    // from 1.37 cells before it to 1.63 after. `_distances` is sized from `_size`, which must stay
    // declared before it.
    Nets(const Field& field, float cell)
        : _field(field),
          _cell(cell),
          _origin(field.bounds.min - 1.37f * cell),
          _size(Cell(field.bounds.Size() / cell) + 4),
          _distances(_size.x * _size.y * _size.z, NAN) {}

    Surface Build() {
        int span = 1;
        while (span < Longest(_size)) span *= 2;
        Search(Cell(0), span);
        for (const Cell& cell : _crossed) {
            for (int axis = 0; axis < 3; axis++) AddQuad(cell, axis);
        }
        return std::move(_surface);
    }

private:
    int Index(Cell at) const { return (at.z * _size.y + at.y) * _size.x + at.x; }
    Vec3 Position(Vec3 at) const { return _origin + at * _cell; }
    static Cell Corner(int bits) { return {bits & 1, bits >> 1 & 1, bits >> 2}; }

    // The rim counts as outside, which closes a shape that spills over its bounds.
    float Distance(Cell at) {
        // NAN marks a grid point not sampled yet; cells share corners, so the value is kept.
        float& distance = _distances[Index(at)];
        if (std::isnan(distance)) {
            const bool isRim = glm::any(glm::equal(at, Cell(0))) || glm::any(glm::equal(at, _size - 1));
            distance = std::max(_field.At(Position(at)), isRim ? 1e-6f : -kEndless);
        }
        return distance;
    }

    // Visits only the blocks that the surface may pass through.
    void Search(Cell from, int span) {
        constexpr float kHalfDiagonalAndSpare = 1.1f;
        if (glm::any(glm::greaterThanEqual(from, _size - 1))) return;
        if (span == 1) return AddPoint(from);
        // Relies on the field not overstating its distance. With span 8 and cells of 0.5, the
        // block's corners lie 3.46 from its centre, and it is dropped when the surface is more
        // than 4.4 away.
        if (std::abs(_field.At(Position(Vec3(from) + span / 2.0f))) > span * _cell * kHalfDiagonalAndSpare)
            return;
        for (int i = 0; i < 8; i++) Search(from + Corner(i) * (span / 2), span / 2);
    }

    void AddPoint(Cell cell) {
        float corners[8];
        for (int i = 0; i < 8; i++) corners[i] = Distance(cell + Corner(i));
        Vec4 sum(0);
        for (int a = 0; a < 8; a++) {
            // Where the bit is already set, b equals a and the sign test skips it, so each of the
            // 12 edges is met once. `sum.w` counts the crossings.
            for (const int b : {a | 1, a | 2, a | 4}) {
                if ((corners[a] < 0) == (corners[b] < 0)) continue;
                sum +=
                    Vec4(Lerp(Vec3(Corner(a)), Vec3(Corner(b)), corners[a] / (corners[a] - corners[b])), 1);
            }
        }
        if (sum.w == 0) return;

        Vec3 point = Position(Vec3(cell) + Vec3(sum) / sum.w);
        const Vec3 gradient = _field.Gradient(point, _cell * 0.1f);
        // One Newton step towards the surface. The floor guards against a vanishing gradient, and
        // the clamp limits the move to half a cell along each axis.
        const Vec3 pull = gradient * _field.At(point) / std::max(glm::dot(gradient, gradient), 1e-4f);
        point -= glm::clamp(pull, -_cell / 2, _cell / 2);
        _pointOf[Index(cell)] = static_cast<uint32_t>(_surface.points.size());
        _surface.points.push_back(point);
        _crossed.push_back(cell);
    }

    // Joins the four cells around an edge that the surface crosses.
    void AddQuad(Cell cell, int axis) {
        const Cell along = Corner(1 << axis), u = Corner(1 << (axis + 1) % 3),
                   v = Corner(1 << (axis + 2) % 3);
        const bool startsInside = Distance(cell) < 0;
        // The rim is outside, so an edge with both ends on it stops here, and the cells looked up
        // below have no negative coordinates.
        if (startsInside == (Distance(cell + along) < 0)) return;
        uint32_t quad[4];
        for (int i = 0; const Cell around : {cell, cell - u, cell - u - v, cell - v}) {
            const auto found = _pointOf.find(Index(around));
            if (found == _pointOf.end()) return;
            quad[i++] = found->second;
        }
        // The four cells run anticlockwise seen from the far end of the edge, which is the outer
        // side when the start is inside; otherwise the order is reversed.
        if (!startsInside) std::swap(quad[1], quad[3]);
        _surface.indices.insert(_surface.indices.end(),
                                {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
    }

    const Field& _field;
    float _cell;
    Vec3 _origin;
    Cell _size;
    std::vector<float> _distances;
    std::unordered_map<int, uint32_t> _pointOf;
    std::vector<Cell> _crossed;
    Surface _surface;
};

struct Triangle {
    std::array<uint32_t, 3> corners;
    int coat;
};

// Splits the triangles that straddle the region's edge and gives `coat` to the parts inside; the
// others keep theirs. Distances cover only the points present at the start, which is enough
// because the new triangles are not examined again in this call.
void CutAlong(const Field& region, int coat, std::vector<Vec3>& points, std::vector<Triangle>& triangles) {
    std::vector<float> distances;
    for (const Vec3 point : points) distances.push_back(region.At(point));
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> crossings;
    const auto crossing = [&](uint32_t a, uint32_t b) {
        // Triangles on both sides of an edge get the same new point, so no crack opens. The clamp
        // holds it apart from the edge's ends.
        const auto [found, isNew] = crossings.try_emplace(std::minmax(a, b), points.size());
        const float share = std::clamp(distances[a] / (distances[a] - distances[b]), 0.02f, 0.98f);
        if (isNew) points.push_back(Lerp(points[a], points[b], share));
        return found->second;
    };
    const auto inside = [&](uint32_t point) { return distances[point] < 0; };

    std::vector<Triangle> cut;
    for (Triangle triangle : triangles) {
        const auto coatAt = [&](uint32_t point) { return inside(point) ? coat : triangle.coat; };
        // These names refer to the array, so rotating it changes them. Two of three corners must
        // agree, so the loop ends with any odd one as `lone`, and the winding survives.
        auto& [lone, b, c] = triangle.corners;
        while (inside(b) != inside(c)) std::ranges::rotate(triangle.corners, triangle.corners.begin() + 1);
        if (inside(lone) == inside(b)) {
            cut.push_back({triangle.corners, coatAt(lone)});
        } else {
            const uint32_t toB = crossing(lone, b), toC = crossing(lone, c);
            cut.insert(
                cut.end(),
                {{{lone, toB, toC}, coatAt(lone)}, {{toB, b, c}, coatAt(b)}, {{toB, c, toC}, coatAt(b)}});
        }
    }
    triangles = std::move(cut);
}

}  // namespace

Surface Skin(const Field& field, float cell) {
    return Nets(field, cell).Build();
}

Surface CutAlongPaints(Surface surface, const Part& part, std::vector<int>& coats) {
    std::vector<Triangle> triangles;
    for (size_t i = 0; i < surface.indices.size(); i += 3) {
        triangles.push_back({{surface.indices[i], surface.indices[i + 1], surface.indices[i + 2]}, -1});
    }
    // A later paint overwrites an earlier one, so the order matters.
    for (int coat = 0; coat < std::ssize(part.paints); coat++) {
        if (part.paints[coat].softness == 0)
            CutAlong(*part.paints[coat].region, coat, surface.points, triangles);
    }

    Surface cut;
    std::unordered_map<uint64_t, uint32_t> copies;
    for (const auto& [corners, coat] : triangles) {
        for (const uint32_t corner : corners) {
            // The key pairs coat and point: coat 2 at point 5 gives 3 << 32 | 5, and coat -1
            // becomes 0. `coats` grows in step with the new points, so it has to arrive empty.
            const auto [copy, isNew] =
                copies.try_emplace(uint64_t(coat + 1) << 32 | corner, cut.points.size());
            if (isNew) {
                cut.points.push_back(surface.points[corner]);
                coats.push_back(coat);
            }
            cut.indices.push_back(copy->second);
        }
    }
    return cut;
}

std::vector<uint32_t> Simplified(const Surface& surface, float error, size_t triangles) {
    if (surface.indices.empty()) return {};
    const float* points = &surface.points[0].x;
    // The simplifier takes its error relative to the mesh's extent: 0.02 on an extent of 4 becomes
    // 0.005.
    const float extent = meshopt_simplifyScale(points, surface.points.size(), sizeof(Vec3));
    std::vector<uint32_t> indices(surface.indices.size());
    indices.resize(meshopt_simplify(indices.data(), surface.indices.data(), indices.size(), points,
                                    surface.points.size(), sizeof(Vec3),
                                    std::min(triangles * 3, indices.size()), error / extent, 0, nullptr));
    return indices;
}

}  // namespace Bake
