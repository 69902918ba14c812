#include "engine/content/mesh.h"

#include <mutex>
#include <unordered_map>

#include "engine/content/catalogue.h"
#include "engine/content/formats.h"

namespace Engine {

const Mesh* Mesh::Find(std::string_view name) {
    const Asset* asset = Catalogue::Find(name, AssetKind::Mesh);
    if (!asset) return nullptr;

    static std::mutex mutex;
    static std::unordered_map<const Asset*, Mesh> loaded;
    const std::scoped_lock lock(mutex);
    auto found = loaded.find(asset);
    if (found == loaded.end()) {
        found = loaded.emplace(asset, DecodeMesh(asset->Read())).first;
        found->second.name = name;
    }
    return &found->second;
}

}  // namespace Engine
