// Loads assets of one type (Template, Sprite or AudioClip) by address and reports through events. What is
// loaded is shared by all loaders of that type and stays until it is unloaded.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/common/systems.h"
#include "platform/content/addressables.h"

namespace Systems {

enum class AssetTypes { MetaMap, Area, Level, Round, None };

template <class T>
class AssetLoader : public Owner {
public:
    using Keys = std::vector<std::string>;

    Event<std::string> OnPreloadAsset;
    Event<std::string> OnAssetLoadSuccessful;
    Event<std::string, std::string> OnAssetLoadFailed;  // The address and the error.
    Event<Keys> OnMultipleAssetLoadSuccessful;
    Event<Keys, std::string> OnMultipleAssetLoadFailed;

    // An asset that is loaded already is reported within the call.
    void LoadAsset(const std::string& address);
    // The keys are addresses or labels. Only the two group events are raised.
    Task<> LoadMultipleAssets(Keys keys, MergeMode mode = MergeMode::Union);

    void UnloadAsset(const std::string& address, bool isRemoveLocation);
    void UnloadAllAssets(bool isRemoveLocation);

    AssetHandle<T> TryGetLoadedAsset(const std::string& address) const;  // Null when it is not loaded.
    std::optional<ContentLocation> TryGetResourceLocation(const std::string& address) const;
    bool AssetExists(const std::string& address) const;  // It is loaded, or its location is known.
    int GetLoadedAssetCount() const { return static_cast<int>(_loadedAssets.size()); }

    // Learns the address's location anew, and loads it.
    void SaveResourceLocation(const std::string& address);
    void SaveLoadedAssets(const std::string& address, AssetHandle<T> handle);

private:
    Task<> LoadAssetAsyncWithName(std::string address);
    Task<> LoadResourceLocations(std::string address);

    static inline std::map<std::string, ContentLocation> _resourceLocations;
    static inline std::map<std::string, AssetHandle<T>> _loadedAssets;
};

}  // namespace Systems
