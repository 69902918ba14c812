/*
 * Loads assets and keeps them in two static maps, one of handles and one of locations, which the
 * loaders of a type share. A single load runs through LoadAssetAsyncWithName, which stores the
 * handle and then raises an event; SaveResourceLocation reaches the same routine after looking the
 * address up again. A group is located first, then loaded key by key, and reports once for the
 * whole. Unloading drops the handle and, on request, the location.
 */
#include "core/content/asset_loader.h"

#include "core/content/addressable_helper.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"
#include "engine/content/sprite.h"

namespace Systems {

template <class T>
void AssetLoader<T>::LoadAsset(const std::string& address) {
    // Only a finished load counts here; one that is still under way does not.
    if (TryGetLoadedAsset(address)) return OnAssetLoadSuccessful(address);
    OnPreloadAsset(address);
    LoadAssetAsyncWithName(address);
}

template <class T>
Task<> AssetLoader<T>::LoadMultipleAssets(Keys keys, MergeMode mode) {
    const auto located = co_await Addressables::Locate<T>(keys, mode).Settled();
    if (!located.Succeeded()) co_return OnMultipleAssetLoadFailed(keys, located.ErrorText());

    std::vector<std::pair<std::string, Task<AssetHandle<T>>>> loads;
    for (const ContentLocation& location : located.Result()) {
        _resourceLocations.emplace(location.primaryKey, location);
        // The loads are all started in this loop and awaited in the next, so they overlap instead
        // of queueing.
        loads.emplace_back(location.primaryKey, Addressables::Load<T>(location.primaryKey));
    }
    std::optional<std::string> error;
    for (const auto& [address, load] : loads) {
        // Awaiting the settled form lets the loop go on past a failure, so the remaining assets
        // are still collected.
        co_await load.Settled();
        if (load.Succeeded()) {
            // Assets that did load stay in the map even when the group as a whole is reported as
            // failed.
            SaveLoadedAssets(address, load.Result());
        } else {
            // The last failure wins: if the second and third of three loads fail, the event
            // carries the third's text.
            error = load.ErrorText();
        }
    }
    Log::Write(Log::Level::Info, error ? "groupOperation is failed." : "groupOperation is successful.");
    error ? OnMultipleAssetLoadFailed(keys, *error) : OnMultipleAssetLoadSuccessful(keys);
}

// The maps are static, so this takes the asset from every loader of the type. If the location
// stays, AssetExists goes on answering true.
template <class T>
void AssetLoader<T>::UnloadAsset(const std::string& address, bool isRemoveLocation) {
    _loadedAssets.erase(address);
    if (isRemoveLocation) _resourceLocations.erase(address);
}

template <class T>
void AssetLoader<T>::UnloadAllAssets(bool isRemoveLocation) {
    _loadedAssets.clear();
    if (isRemoveLocation) _resourceLocations.clear();
}

template <class T>
AssetHandle<T> AssetLoader<T>::TryGetLoadedAsset(const std::string& address) const {
    const auto found = _loadedAssets.find(address);
    return found == _loadedAssets.end() ? nullptr : found->second;
}

template <class T>
std::optional<ContentLocation> AssetLoader<T>::TryGetResourceLocation(const std::string& address) const {
    const auto found = _resourceLocations.find(address);
    return found == _resourceLocations.end() ? std::nullopt : std::optional(found->second);
}

template <class T>
bool AssetLoader<T>::AssetExists(const std::string& address) const {
    // True does not promise a handle: with only the location known, TryGetLoadedAsset still gives
    // null.
    return TryGetLoadedAsset(address) || _resourceLocations.contains(address);
}

template <class T>
void AssetLoader<T>::SaveResourceLocation(const std::string& address) {
    // Erased first because LoadResourceLocations inserts with emplace, which would keep the old
    // entry.
    _resourceLocations.erase(address);
    LoadResourceLocations(address);
}

// An address that already has a handle keeps it, unlike in LoadAssetAsyncWithName, which replaces
// it.
template <class T>
void AssetLoader<T>::SaveLoadedAssets(const std::string& address, AssetHandle<T> handle) {
    _loadedAssets.emplace(address, std::move(handle));
}

// The address is taken by value because callers do not wait for the task; a reference could dangle
// once they return.
template <class T>
Task<> AssetLoader<T>::LoadAssetAsyncWithName(std::string address) {
    const auto load = co_await Addressables::Load<T>(address).Settled();
    if (load.Succeeded()) {
        // Stored before the event, so that a receiver can fetch the asset at once with
        // TryGetLoadedAsset.
        _loadedAssets[address] = load.Result();
        OnAssetLoadSuccessful(address);
    } else {
        AddressableHelper::LogLoadError(address, load.Error());
        OnAssetLoadFailed(address, load.ErrorText());
    }
}

template <class T>
Task<> AssetLoader<T>::LoadResourceLocations(std::string address) {
    const auto located = co_await Addressables::Locate<T>({address}).Settled();
    if (!located.Succeeded()) {
        co_return Log::Error("Failed to load resource locations for address: {}. Error: {}", address,
                             located.ErrorText());
    }
    for (const ContentLocation& each : located.Result()) _resourceLocations.emplace(each.primaryKey, each);
    // The lookup may return entries under other primary keys; the load goes ahead only if the
    // address itself is among the known ones.
    if (_resourceLocations.contains(address)) {
        LoadAssetAsyncWithName(address);
    } else {
        Log::Error("Failed to find resource location for address: {}", address);
    }
}

// The member templates are defined in this source file, so a type needs a line here before other
// sources can link against its loader.
template class AssetLoader<Template>;
template class AssetLoader<Sprite>;
template class AssetLoader<AudioClip>;

}  // namespace Systems
