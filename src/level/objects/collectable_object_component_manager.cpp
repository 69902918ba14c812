/*
 * Runs batch repairs over the listed samples: new tints, new meshes with matching hulls, or the
 * components an item needs. What a sample lacks is logged and the loop goes on to the next.
 * Components already present are reused through GetOrAdd, so a second run adds no duplicates.
 */
#include "level/objects/collectable_object_component_manager.h"

#include "engine/base/log.h"
#include "engine/render/mesh_renderer.h"
#include "level/objects/collectable_object.h"

namespace Systems {
namespace {

template <class T>
T& GetOrAdd(Object& object) {
    T* found = object.Get<T>();
    return found ? *found : object.Add<T>();
}

}  // namespace

void CollectableObjectComponentManager::SwapMaterials() {
    for (Object* prefab : prefabs) {
        auto* renderer = prefab->Get<MeshRenderer>();
        if (!renderer || !renderer->mesh) {
            // The tint is looked up by the mesh's name, not the object's, so running SwapMeshes
            // first can change which tint is chosen.
            Log::Info("Mesh renderer is not found for object: {}", prefab->name);
        } else if (const auto material = materials.find(renderer->mesh->name); material != materials.end()) {
            renderer->color = material->second;
        } else {
            Log::Error("Mesh named {} is not found in material set", renderer->mesh->name);
        }
    }
}

void CollectableObjectComponentManager::SwapMeshes() {
    for (Object* prefab : prefabs) {
        const auto mesh = meshes.find(prefab->name);
        if (mesh == meshes.end()) {
            Log::Error("Mesh named {} is not found in mesh set", prefab->name);
            continue;
        }
        // Renderer and collider are handled apart, so a sample that lacks one still gets the new
        // mesh on the other.
        if (auto* renderer = prefab->Get<MeshRenderer>()) {
            renderer->mesh = mesh->second;
        } else {
            Log::Error("Mesh filter is missing on object {}", prefab->name);
        }
        if (auto* collider = prefab->Get<Collider>()) {
            collider->SetShape(HullShape{mesh->second});
        } else {
            Log::Error("Mesh collider is missing on object {}", prefab->name);
        }
    }
}

void CollectableObjectComponentManager::AddDefaultComponents() {
    for (Object* prefab : prefabs) {
        // The body and collider go on before CollectableObject, because PickableObject::Awake
        // looks both up and subscribes to the collider straight away.
        SetRigidbody(*prefab);
        SetMeshCollider(*prefab);
        SetCollectableObject(*prefab);
    }
}

void CollectableObjectComponentManager::SetRigidbody(Object& prefab) {
    GetOrAdd<Rigidbody>(prefab);
}

void CollectableObjectComponentManager::SetMeshCollider(Object& prefab) {
    const auto* renderer = prefab.Get<MeshRenderer>();
    // The hull is made from the rendered mesh, so without one the sample's collider is left as it
    // was.
    if (!renderer) return Log::Error("Mesh filterer is not found on object {}", prefab.name);
    if (!renderer->mesh) return Log::Info("Mesh filterer missing shared mesh on object {}", prefab.name);
    GetOrAdd<Collider>(prefab).SetShape(HullShape{renderer->mesh});
}

void CollectableObjectComponentManager::SetCollectableObject(Object& prefab) {
    GetOrAdd<CollectableObject>(prefab);
}

}  // namespace Systems
