/*
 * Draws a mesh without perspective into a square RGBA picture, using a depth buffer. Each triangle
 * is turned, brought into pixel coordinates and tested at the pixel centres of its bounding box,
 * and the nearest surface is shaded from blended corner values. Pixels that no triangle covers
 * stay fully transparent.
 */
#include "bake/sheet/mesh_view.h"

#include "bake/models/render/light.h"
#include "bake/models/render/tracer.h"

namespace Bake {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec3 ColorOf(const MeshVertex& vertex) {
    return Vec3(vertex.color[0], vertex.color[1], vertex.color[2]) / 255.0f;
}

}  // namespace

Texture DrawMesh(const Mesh& mesh, const Mat4& view, int pixels) {
    // The picture spans 2.02 radii: at radius 1 and 200 pixels the mesh fills at most about 198.
    // The loops below index pixels unchecked, so the mesh must lie within its radius of the
    // origin.
    const Window window{Vec2(0), 2.02f * mesh.radius / pixels, glm::ivec2(pixels)};
    const glm::mat3 turn(view);
    Grid<float> depths(window.size, -kEndless);
    Texture picture{.width = pixels, .height = pixels, .pixels = std::vector<uint8_t>(pixels * pixels * 4)};
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                   &c = mesh.vertices[mesh.indices[i + 2]];
        const glm::mat3 corners = turn * glm::mat3(a.position, b.position, c.position);
        const Vec2 p = window.ToPixels(corners[0]), q = window.ToPixels(corners[1]),
                   r = window.ToPixels(corners[2]);
        const float area = Cross(q - p, r - p);
        // Front faces have a negative area here. Skipping zero as well keeps the division below
        // defined.
        if (area >= 0) continue;
        const glm::ivec2 first = glm::min(p, glm::min(q, r)), last = glm::max(p, glm::max(q, r));
        for (int y = first.y; y <= last.y; y++) {
            for (int x = first.x; x <= last.x; x++) {
                const Vec2 at(x + 0.5f, y + 0.5f);
                // Each corner's share is the area of the triangle opposite it over the whole. For
                // p (0,0), q (0,2), r (2,0) the area is -4, and the centre (0.5,0.5) gets 0.5,
                // 0.25 and 0.25.
                const Vec3 shares =
                    Vec3(Cross(q - at, r - at), Cross(r - at, p - at), Cross(p - at, q - at)) / area;
                const float depth = (corners * shares).z;
                // A negative share means that the centre lies outside. Greater z is nearer, which
                // is why the depths start at -kEndless.
                if (Longest(-shares) > 0 || depth < depths(x, y)) continue;
                depths(x, y) = depth;
                const Vec3 normal = glm::normalize(turn * (glm::mat3(a.normal, b.normal, c.normal) * shares));
                const float openness = glm::dot(Vec3(a.openness, b.openness, c.openness), shares) / 255;
                const Vec4 color(
                    Shade({glm::mat3(ColorOf(a), ColorOf(b), ColorOf(c)) * shares}, normal, openness, 1), 1);
                for (int channel = 0; channel < 4; channel++)
                    picture.pixels[(y * pixels + x) * 4 + channel] = RoundToInt(color[channel] * 255);
            }
        }
    }
    return picture;
}

}  // namespace Bake
