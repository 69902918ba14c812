/*
 * Gathers models into one array of camera-space vertices and one of indices, to be drawn together.
 * Begin sets the camera and empties the batch; each kind of Add then takes room for its vertices,
 * fills it and has AddFacing append the triangles that face the wanted way. The arrays only grow,
 * and the counts tell how much of them is in use.
 */
#include "engine/render/model_batch.h"

#include "engine/content/mesh.h"

namespace Engine {
namespace {

constexpr float kOutlineWidth = 0.12f;  // Of the model's radius.
// How far behind the model its outline lies, in radii: enough to keep it off the model's own parts.
constexpr float kOutlineSetBack = 0.3f;
// Just under the 127 that an int8_t holds, which leaves room for rounding errors.
constexpr float kNormalScale = 126;

}  // namespace

// A pose, quicker to apply than a matrix product.
struct ModelBatch::Pose {
    explicit Pose(const Mat4& matrix) : x(matrix[0]), y(matrix[1]), z(matrix[2]), origin(matrix[3]) {}

    Vec3 Turn(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    Vec3 Place(Vec3 v) const { return Turn(v) + origin; }
    // A scale of -1 along one axis mirrors the model, which turns the winding of its triangles
    // around.
    bool IsMirrored() const { return glm::dot(glm::cross(x, y), z) < 0; }

    // Turns unit normals into vectors no longer than `length`, also under uneven scale.
    Pose ForNormals(float length) const {
        Pose normals = *this;
        // Cross products of the axes keep normals at right angles to their surfaces under uneven
        // scale. A scale of (2, 1, 1) gives lengths 1, 2 and 2, which a length of 126 turns into
        // 63, 126 and 126. A mirrored pose makes them point inwards, hence the minus below.
        normals.x = glm::cross(y, z);
        normals.y = glm::cross(z, x);
        normals.z = glm::cross(x, y);
        const float longest =
            std::max({glm::length(normals.x), glm::length(normals.y), glm::length(normals.z), 1e-20f});
        for (Vec3* axis : {&normals.x, &normals.y, &normals.z}) {
            *axis *= (IsMirrored() ? -length : length) / longest;
        }
        return normals;
    }

    Vec3 x, y, z, origin;
};

namespace {

ColorBytes Recoloured(std::array<uint8_t, 3> bytes, const ModelLook& look) {
    const Color own{bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f};
    // Paint is mixed in before the tint multiplies, so the tint colours the paint as well.
    return ToBytes(Lerp(own, look.paint.WithAlpha(1), look.paint.a) * look.tint);
}

}  // namespace

void ModelBatch::Begin(const Mat4& view, const Mat4& projection, float pixelsHigh) {
    _view = view;
    _perspective = projection[3][3] == 0;
    _projection = projection;
    _pixelsHigh = pixelsHigh;
    _vertexCount = _indexCount = 0;
}

void ModelBatch::Add(const Model& model) {
    const Pose pose(_view * model.pose);
    const Pose normals = pose.ForNormals(kNormalScale);
    const ColorBytes flash = ToBytes(model.look.flash);
    const bool recoloured = model.look.tint != kWhite || model.look.paint.a > 0;
    const bool small = model.IsDrawnSmall(_view, _projection, _pixelsHigh);
    const std::vector<MeshVertex>& meshVertices = small ? model.mesh->smallVertices : model.mesh->vertices;
    const std::span<Vertex> vertices = NewVertices(meshVertices.size());
    Vertex* out = vertices.data();
    for (const MeshVertex& in : meshVertices) {
        const glm::ivec3 normal(normals.Turn(in.normal));
        *out++ = {pose.Place(in.position),
                  {int8_t(normal.x), int8_t(normal.y), int8_t(normal.z), int8_t(in.openness / 2)},
                  recoloured ? Recoloured(in.color, model.look)
                             : ColorBytes{in.color[0], in.color[1], in.color[2], 255},
                  flash};
    }
    AddFacing(vertices, small ? model.mesh->smallIndices : model.mesh->indices, pose.IsMirrored());
}

void ModelBatch::AddOutline(const Model& model) {
    const Pose pose(_view * model.pose);
    // In the mesh's own units, since it is added before the pose scales the vertex. The set-back
    // is added after the pose, so it takes the scaled radius.
    const float width = kOutlineWidth * model.mesh->radius * model.look.outline.a;
    // Points away from the camera, which sits at the origin and looks down -z.
    const Vec3 setBack = (_perspective ? glm::normalize(pose.origin) : Vec3(0, 0, -1)) * model.Radius();
    Vertex shell{.normal = {0, 0, 127, 127},
                 .color = ToBytes(kWhite.WithAlpha(model.look.tint.a)),
                 .flash = ToBytes(model.look.outline.WithAlpha(1))};
    const std::span<Vertex> vertices = NewVertices(model.mesh->vertices.size());
    Vertex* out = vertices.data();
    for (const MeshVertex& in : model.mesh->vertices) {
        shell.position = pose.Place(in.position + in.normal * width) + setBack * kOutlineSetBack;
        *out++ = shell;
    }
    // The opposite winding keeps only the far side of the swollen shell, so that it shows around
    // the model and does not cover it.
    AddFacing(vertices, model.mesh->indices, !pose.IsMirrored());
}

void ModelBatch::AddCoarse(const Model& model) {
    const Pose pose(_view * model.pose);
    const ColorBytes color = ToBytes(model.look.tint);
    const std::span<Vertex> vertices = NewVertices(model.mesh->coarsePositions.size());
    Vertex* out = vertices.data();
    for (Vec3 position : model.mesh->coarsePositions) *out++ = {pose.Place(position), {}, color, {}};
    AddFacing(vertices, model.mesh->coarseIndices, pose.IsMirrored());
}

std::span<ModelBatch::Vertex> ModelBatch::NewVertices(size_t count) {
    _vertexCount += count;
    // Growing may move the array, so a span given out earlier must not be used after this.
    if (_vertices.size() < _vertexCount) _vertices.resize(_vertexCount);
    return {_vertices.data() + _vertexCount - count, count};
}

// Keeps the triangles that wind the given way on the screen.
void ModelBatch::AddFacing(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                           bool clockwise) {
    if (_projected.size() < vertices.size()) _projected.resize(vertices.size());
    if (_indices.size() < _indexCount + indices.size()) _indices.resize(_indexCount + indices.size());
    Vec2* projected = _projected.data();
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vec3 position = vertices[i].position;
        // The projection's own scale is left out, as it does not change which way a triangle
        // winds.
        projected[i] = _perspective ? Vec2(position) / -position.z : Vec2(position);
    }

    // A mesh counts its vertices from 0: after 100 vertices of other models, its index 5 becomes
    // 105.
    const uint32_t base = vertices.data() - _vertices.data();
    uint32_t* out = _indices.data() + _indexCount;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // The sign of the cross product tells the winding. With a at (0, 0), b at (0, 1) and c at
        // (1, 0), 0 < 1 holds, which is clockwise with y up.
        const Vec2 ab = projected[b] - projected[a], ac = projected[c] - projected[a];
        // Always written and then kept or not: a branch here would be mispredicted half the time.
        out[0] = base + a;
        out[1] = base + b;
        out[2] = base + c;
        // Moves on by three or by nothing, and then the next triangle overwrites this one. That is
        // why room was made for all the indices beforehand.
        out += 3 * ((ab.x * ac.y < ab.y * ac.x) == clockwise);
    }
    _indexCount = out - _indices.data();
}

}  // namespace Engine
