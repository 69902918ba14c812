// Many different models as one list of triangles, so that a whole heap is one draw call.
//
// OpenGL ES 3.0 can only instance one mesh a call, and a heap has dozens. Posing the vertices here also lets
// us drop the triangles that face away before the driver sees them, which halves a software driver's work.
#pragma once

#include <span>
#include <vector>

#include "engine/render/color_bytes.h"
#include "engine/render/model.h"

namespace Engine {

class ModelBatch {
public:
    struct Vertex {
        Vec3 position;                 // As the camera sees it.
        std::array<int8_t, 4> normal;  // The fourth is the openness.
        ColorBytes color;
        ColorBytes flash;
    };

    // `pixelsHigh` is the height of the stage on the screen, which tells how large a model is drawn.
    void Begin(const Mat4& view, const Mat4& projection, float pixelsHigh);
    // A model drawn small takes its mesh's copy in fewer triangles.
    void Add(const Model& model);
    // A shell around the model of which only the far side is kept, so that it shows as a line.
    void AddOutline(const Model& model);
    void AddCoarse(const Model& model);

    std::span<const Vertex> Vertices() const { return {_vertices.data(), _vertexCount}; }
    std::span<const uint32_t> Indices() const { return {_indices.data(), _indexCount}; }

private:
    struct Pose;

    std::span<Vertex> NewVertices(size_t count);
    void AddFacing(std::span<const Vertex> vertices, std::span<const uint32_t> indices, bool clockwise);

    Mat4 _view{1};
    Mat4 _projection{1};
    bool _perspective = false;
    float _pixelsHigh = 0;
    // These only ever grow, so that nothing is allocated or cleared from one picture to the next.
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Vec2> _projected;
    size_t _vertexCount = 0;
    size_t _indexCount = 0;
};

}  // namespace Engine
