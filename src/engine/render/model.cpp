#include "engine/render/model.h"

#include "engine/content/mesh.h"

namespace Engine {

float Model::Radius() const {
    return mesh->radius *
           std::max({glm::length(Vec3(pose[0])), glm::length(Vec3(pose[1])), glm::length(Vec3(pose[2]))});
}

}  // namespace Engine
