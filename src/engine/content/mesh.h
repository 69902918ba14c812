// A baked 3D model: vertex-coloured triangles, the same in fewer for when it is drawn small, a coarse copy
// for shadows and a convex hull for physics.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace Engine {

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0};
    std::array<uint8_t, 3> color{};  // sRGB.
    uint8_t openness = 255;          // Baked ambient occlusion: 0 deep in a crease, 255 in the open.
};

struct Mesh {
    std::string name;
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;  // Triangles, counter-clockwise seen from outside.
    // With vertices of their own, so that every corner keeps its own normal, colour and openness.
    std::vector<MeshVertex> smallVertices;
    std::vector<uint32_t> smallIndices;
    std::vector<Vec3> coarsePositions;
    std::vector<uint32_t> coarseIndices;
    std::vector<Vec3> hull;
    Bounds bounds;
    float radius = 0;  // Of the smallest sphere around the origin that holds the model.

    // Loads the model on first use and keeps it for the run. Null when there is no such model, and when its
    // file cannot be read, which is a fault the first time.
    static const Mesh* Find(std::string_view name);
};

}  // namespace Engine
