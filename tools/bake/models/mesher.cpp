/*
 * Turns parts into a mesh by skinning each part on its own and then simplifying. BuildMesh raises
 * the permitted error until KeepVisible leaves few enough triangles, and Assembled adds normals,
 * colours and shading to them. The same skins are simplified further for the small copy, and a
 * coarse copy and a hull complete the mesh. KeepVisible overwrites its earlier result, so the full
 * mesh must be assembled before the small one is begun. Normalise works on a finished mesh.
 */
#include "bake/models/mesher.h"

#include <map>

#include <meshoptimizer.h>

#include "bake/models/surface.h"

namespace Bake {
namespace {

// Lengths are shares of the model's longest side.
constexpr float kCell = 1.0f / 64;
// The error at which BuildMesh starts its search; MeshPart first simplifies to a quarter of it.
constexpr float kFinestError = 0.003f;
constexpr float kOcclusionReach = 0.14f;
constexpr float kCoarseCell = 1.0f / 28;
constexpr float kCoarseError = 0.04f;
constexpr size_t kCoarseTriangles = 90;
// These come on top of the six axis directions, so a hull has at most 28 points.
constexpr int kHullDirections = 22;
// The copy for a toy drawn small: about 40 pixels across on a phone, where finer steps cannot be seen.
constexpr float kSmallShare = 0.35f;
// Tested before each step of 1.2, so the last step can end a little above it, below 0.036.
constexpr float kSmallestError = 0.03f;

// `part` points into the caller's parts, which must outlive this. `coats` has an entry for each
// surface point: the index of a paint, or a negative number for the part's own material. `visible`
// holds indices into the surface points, three to a triangle.
struct MeshedPart {
    const Part* part;
    Surface surface;
    std::vector<int> coats;
    std::vector<uint32_t> visible;
};

MeshedPart MeshPart(const Part& part, float modelSize) {
    // Small and thin parts get a finer grid.
    const Vec3 size = part.shape->bounds.Size();
    // -Longest(-size) is the shortest side. In a model of size 1, a part of 0.28 x 0.28 x 0.05 has
    // the candidates 0.0156, 0.02 and 0.01, and takes 0.01. The outer max allows at most about 128
    // cells along the longest side, however thin the part.
    const float cell =
        std::max(std::min({modelSize * kCell, Longest(size) / 14, -Longest(-size) / 5}), Longest(size) / 128);
    MeshedPart meshed{&part};
    // A part without extent has cell 0 and keeps an empty surface.
    if (cell > 0) meshed.surface = CutAlongPaints(Skin(*part.shape, cell), part, meshed.coats);
    meshed.surface.indices = Simplified(meshed.surface, modelSize * kFinestError / 4);
    return meshed;
}

// One other part must hold all seven samples deeper than `depth`; two parts that hide half each do
// not count. Callers pass the simplification error as the depth, which leaves a margin for the
// covering surface to shift. The cheap test against the bounds comes first to spare the field.
bool IsBuried(const Parts& parts, const Part& own, const std::array<Vec3, 3>& corners, float depth) {
    const auto& [a, b, c] = corners;
    const std::array samples{a, b, c, (a + b) / 2.0f, (b + c) / 2.0f, (c + a) / 2.0f, (a + b + c) / 3.0f};
    return std::ranges::any_of(parts, [&](const Part& other) {
        return &other != &own && std::ranges::all_of(samples, [&](Vec3 point) {
            return DistanceTo(other.shape->bounds, point) < 0 && other.shape->At(point) < -depth;
        });
    });
}

// Gives the number of triangles kept.
int KeepVisible(MeshedPart& meshed, const Parts& parts, float error) {
    constexpr size_t kFewestTriangles = 16;
    // Starts again from the full surface each time, so the errors of successive calls do not add
    // up.
    const std::vector<uint32_t> indices = Simplified(meshed.surface, error, kFewestTriangles);
    const std::vector<Vec3>& points = meshed.surface.points;
    meshed.visible.clear();
    for (auto at = indices.begin(); at != indices.end(); at += 3) {
        if (!IsBuried(parts, *meshed.part, {points[at[0]], points[at[1]], points[at[2]]}, error)) {
            meshed.visible.insert(meshed.visible.end(), at, at + 3);
        }
    }
    return static_cast<int>(meshed.visible.size() / 3);
}

// Starts from the coat and blends only the soft paints listed after it; hard ones are already
// settled by the coat. For a coat of -1 the span starts at the first paint.
std::array<uint8_t, 3> ColorAt(const Part& part, int coat, Vec3 point) {
    Vec3 color = coat < 0 ? part.material.color : part.paints[coat].material.color;
    for (const Paint& paint : std::span(part.paints).subspan(coat + 1)) {
        if (paint.softness > 0) color = Lerp(color, paint.material.color, paint.Cover(point));
    }
    const glm::u8vec3 bytes = glm::round(color * 255.0f);
    return {bytes.r, bytes.g, bytes.b};
}

void AppendPart(Mesh& mesh, const MeshedPart& meshed, const std::vector<const Part*>& all, float modelSize) {
    constexpr float kCrease = 0.88f;
    const Field& field = *meshed.part->shape;
    const std::vector<Vec3>& points = meshed.surface.points;
    const float step = modelSize * 0.002f;
    // From a surface point to the vertices made of it so far. A point on a crease gets several,
    // one for each distinct normal.
    std::multimap<uint32_t, uint32_t> made;
    for (size_t i = 0; i < meshed.visible.size(); i++) {
        const uint32_t index = meshed.visible[i];
        // Steps back to the first corner of the triangle: for i = 7 that is 6.
        const uint32_t* triangle = &meshed.visible[i - i % 3];
        const Vec3 point = points[index];
        const Vec3 middle = (points[triangle[0]] + points[triangle[1]] + points[triangle[2]]) / 3.0f;

        // A corner on an edge takes the normal of its own side, which keeps flat faces flat.
        Vec3 normal = field.Normal(point, step);
        // Sampled a third of the way into the triangle. If the two normals are more than about 28
        // degrees apart, the corner lies on a crease and the inner one is used.
        const Vec3 inward = field.Normal(Lerp(point, middle, 0.35f), step);
        if (glm::dot(normal, inward) < kCrease) normal = inward;

        const auto [first, last] = made.equal_range(index);
        auto same = std::find_if(first, last, [&](auto entry) {
            return glm::dot(mesh.vertices[entry.second].normal, normal) > 0.98f;
        });
        if (same == last) {
            // Openness needs the slope of the field as well as a direction, so the unit normal
            // gets the gradient's length back.
            const Vec3 gradient = normal * glm::length(field.Gradient(point, step));
            const float open = Openness(all, *meshed.part, point, gradient, modelSize * kOcclusionReach);
            // The vertex is pushed just after this, so the present size is the index it will have.
            same = made.emplace(index, mesh.vertices.size());
            // A buried corner would darken the whole of its triangle.
            mesh.vertices.push_back({point, normal, ColorAt(*meshed.part, meshed.coats[index], point),
                                     static_cast<uint8_t>(255 * Lerp(0.3f, 1.0f, open))});
        }
        mesh.indices.push_back(same->second);
    }
}

void AddCoarseCopy(Mesh& mesh, const Field& whole, float modelSize) {
    Surface surface = Skin(whole, modelSize * kCoarseCell);
    // A thin model can slip through the coarse grid and leave nothing; the full mesh then serves
    // as the start.
    if (surface.indices.empty()) {
        for (const MeshVertex& vertex : mesh.vertices) surface.points.push_back(vertex.position);
        surface.indices = mesh.indices;
    }
    mesh.coarseIndices = Simplified(surface, modelSize * kCoarseError, kCoarseTriangles);
    mesh.coarsePositions.resize(surface.points.size());
    // Puts the points in order of use, rewrites the indices to match and returns how many points
    // are used. The outer resize drops the rest.
    mesh.coarsePositions.resize(meshopt_optimizeVertexFetch(
        mesh.coarsePositions.data(), mesh.coarseIndices.data(), mesh.coarseIndices.size(),
        surface.points.data(), surface.points.size(), sizeof(Vec3)));
}

// The outermost vertex in each of a few directions.
void AddHull(Mesh& mesh) {
    // The axes come first, so the extremes of the model are taken before the spread directions
    // fill in. Points within 1% of the longest side of one already taken are skipped, which needs
    // mesh.bounds to be measured beforehand.
    std::vector<Vec3> directions{{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (int i = 0; i < kHullDirections; i++) directions.push_back(SpreadDirection(i, kHullDirections));
    for (const Vec3 direction : directions) {
        const auto reach = [&](const MeshVertex& vertex) { return glm::dot(vertex.position, direction); };
        const Vec3 point = std::ranges::max(mesh.vertices, {}, reach).position;
        const auto isNear = [&](Vec3 other) {
            return glm::distance(point, other) < Longest(mesh.bounds.Size()) * 0.01f;
        };
        if (std::ranges::none_of(mesh.hull, isNear)) mesh.hull.push_back(point);
    }
}

// Needs at least one vertex. The radius is measured from the origin, not from the centre of the
// bounds.
void Measure(Mesh& mesh) {
    mesh.bounds = {mesh.vertices[0].position, mesh.vertices[0].position};
    mesh.radius = 0;
    for (const MeshVertex& vertex : mesh.vertices) {
        mesh.bounds = Joined(mesh.bounds, {vertex.position, vertex.position});
        mesh.radius = std::max(mesh.radius, glm::length(vertex.position));
    }
}

// The offset is added before scaling. Normals stay as they are, since a shift and an even scale do
// not turn them.
void Transform(Mesh& mesh, Vec3 offset, float scale) {
    for (auto* vertices : {&mesh.vertices, &mesh.smallVertices}) {
        for (MeshVertex& vertex : *vertices) vertex.position = (vertex.position + offset) * scale;
    }
    for (auto* points : {&mesh.coarsePositions, &mesh.hull}) {
        for (Vec3& point : *points) point = (point + offset) * scale;
    }
    Measure(mesh);
}

// Bounds overstate a shape that was turned or cut, so this looks at the surface itself.
float MeasuredSize(const Field& whole) {
    const float stated = Longest(whole.bounds.Size());
    const std::vector<Vec3> points =
        stated > 0 ? Skin(whole, stated * kCoarseCell).points : std::vector<Vec3>();
    Bounds found{Vec3(kEndless), Vec3(-kEndless)};
    for (const Vec3 point : points) found = Joined(found, {point, point});
    // Never less than half the stated size, which also covers a skin that came out empty. With 2
    // stated, a surface of 1.4 gives 1.4 and one of 0.6 gives 1.
    return std::max(Longest(found.Size()), stated / 2);
}

Mesh Assembled(const std::vector<MeshedPart>& meshed, const std::vector<const Part*>& all, float size) {
    Mesh mesh;
    for (const MeshedPart& part : meshed) AppendPart(mesh, part, all, size);
    // Reorders the triangles in place for the vertex cache; the vertices do not move.
    meshopt_optimizeVertexCache(mesh.indices.data(), mesh.indices.data(), mesh.indices.size(),
                                mesh.vertices.size());
    return mesh;
}

}  // namespace

Mesh BuildMesh(const Parts& parts, int budget) {
    const Shape whole = Union(parts);
    const float size = MeasuredSize(*whole);
    std::vector<MeshedPart> meshed;
    std::vector<const Part*> all;
    for (const Part& part : parts) {
        meshed.push_back(MeshPart(part, size));
        all.push_back(&part);
    }

    constexpr float kCoarsestError = 0.04f;
    float error = kFinestError;
    int triangles = 0;
    // The error grows by a fifth each round, from 0.003 to about 0.046 at most, so the search
    // gives up after 16 rounds.
    for (;; error *= 1.2f) {
        triangles = 0;
        for (MeshedPart& part : meshed) triangles += KeepVisible(part, parts, error * size);
        if (triangles == 0) throw std::invalid_argument("nothing of the model is left to see");
        if (triangles <= budget) break;
        if (error > kCoarsestError)
            throw std::invalid_argument("too many details: leave some out, or raise `triangles`");
    }

    Mesh mesh = Assembled(meshed, all, size);
    const int smallBudget = RoundToInt(triangles * kSmallShare);
    // Carries on from the error that met the budget. 1200 triangles aim for 420, but the error
    // limit may end the loop sooner, and that is no failure.
    for (int small = triangles; small > smallBudget && error < kSmallestError;) {
        error *= 1.2f;
        small = 0;
        for (MeshedPart& part : meshed) small += KeepVisible(part, parts, error * size);
    }
    Mesh small = Assembled(meshed, all, size);
    mesh.smallVertices = std::move(small.vertices);
    mesh.smallIndices = std::move(small.indices);
    // AddHull reads the bounds, so they are measured first.
    Measure(mesh);
    AddCoarseCopy(mesh, *whole, size);
    AddHull(mesh);
    return mesh;
}

void Normalise(Mesh& mesh, float size) {
    // Centring comes first because the radius below counts from the origin.
    Transform(mesh, -mesh.bounds.Centre(), 1);
    // Between its length and its bulk: a banana ends up longer than an apple, but not as heavy.
    const Vec3 sides = mesh.bounds.Size();
    // The divisor is 45% diameter and 55% side of a cube with the volume of the bounds. A 4 x 1 x
    // 1 box has about 4.24 and 1.59, which gives 2.78, so at size 1 it ends up about 1.44 long.
    Transform(mesh, Vec3(0), size / Lerp(2 * mesh.radius, std::cbrt(sides.x * sides.y * sides.z), 0.55f));
}

}  // namespace Bake
