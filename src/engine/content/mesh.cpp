#include "engine/content/mesh.h"

#include <unordered_map>

#include "engine/base/mutex.h"
#include "engine/content/catalogue.h"
#include "engine/content/formats.h"

namespace Engine {

const Mesh* Mesh::Find(std::string_view name) {
    const Asset* asset = Catalogue::Find(name, AssetKind::Mesh);
    if (!asset) return nullptr;

    static Mutex mutex;
    static std::unordered_map<const Asset*, Mesh> loaded;
    const std::lock_guard lock(mutex);
    auto found = loaded.find(asset);
    if (found == loaded.end()) {
        found = loaded.emplace(asset, DecodeMesh(asset->Read())).first;
        found->second.name = name;
    }
    return &found->second;
}

}  // namespace Engine
