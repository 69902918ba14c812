#include "engine/content/mesh.h"

#include <optional>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/base/mutex.h"
#include "engine/content/catalogue.h"
#include "engine/content/formats.h"

namespace Engine {

const Mesh* Mesh::Find(std::string_view name) {
    const Asset* asset = Catalogue::Find(name, AssetKind::Mesh);
    if (!asset) return nullptr;

    static Mutex mutex;
    // Null for a model whose file cannot be read, so that it is told of once and never read again.
    static std::unordered_map<const Asset*, std::optional<Mesh>> loaded;
    const std::lock_guard lock(mutex);
    auto found = loaded.find(asset);
    if (found == loaded.end()) {
        found = loaded.emplace(asset, std::nullopt).first;
        Log::Guarded(name, [&] {
            found->second = DecodeMesh(asset->Read());
            found->second->name = name;
        });
    }
    return found->second ? &*found->second : nullptr;
}

}  // namespace Engine
