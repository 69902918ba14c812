// Repairs on sample objects, for whoever maintains the toys. The running game calls none of them.
#pragma once

#include <map>

#include "core/common/systems.h"
#include "engine/base/color.h"
#include "engine/content/mesh.h"
#include "engine/object/component.h"

namespace Systems {

class CollectableObjectComponentManager : public Component {
public:
    std::vector<Ref<Object>> prefabs;  // Hidden, so that they do not wake half made.
    // A model carries its own colours, so a material is a tint under the name of the model.
    std::map<std::string, Color> materials;
    std::map<std::string, const Mesh*> meshes;  // Under the name of the object.

    void SwapMaterials();
    void SwapMeshes();
    void AddDefaultComponents();

    static void SetRigidbody(Object& prefab);
    static void SetMeshCollider(Object& prefab);
    static void SetCollectableObject(Object& prefab);
};

}  // namespace Systems
