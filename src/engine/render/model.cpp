/*
 * Measures models by their bounding spheres, to choose which can be drawn in fewer triangles.
 */
#include "engine/render/model.h"

#include "engine/content/mesh.h"

namespace Engine {

float Model::Radius() const {
    return mesh->radius *
           std::max({glm::length(Vec3(pose[0])), glm::length(Vec3(pose[1])), glm::length(Vec3(pose[2]))});
}

bool Model::IsDrawnSmall(const Mat4& view, const Mat4& projection, float stageHeight) const {
    if (mesh->smallIndices.empty()) return false;
    const bool perspective = projection[3][3] == 0;
    const float distance = perspective ? std::max(-(view * pose[3]).z, 1e-3f) : 1;
    // The sphere is two radii across and clip space two units high, so the twos cancel out.
    return Radius() * projection[1][1] * stageHeight / distance <= kSmallPixels;
}

}  // namespace Engine
