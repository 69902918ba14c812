/*
 * Keeps a map from address to content location and mirrors it in a JSON file. Awake sets the path,
 * reads the file and empties the cache if its date has passed; it must run before the first
 * CacheResourceLocation, since saving needs that path. After that, each new address rewrites the
 * whole file.
 */
#include "core/content/asset_location_cache_manager.h"

#include "engine/base/log.h"
#include "platform/device/clock.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace Systems {

void AssetLocationCacheManager::CacheResourceLocation(const std::string& address,
                                                      const ContentLocation& resourceLocation) {
    // The insertion reports false for a known address, which saves a needless write.
    if (_cachedResourceLocations.emplace(address, resourceLocation).second) SaveCache();
}

std::optional<ContentLocation> AssetLocationCacheManager::TryGetCachedResourceLocation(
    const std::string& address) const {
    const auto found = _cachedResourceLocations.find(address);
    return found == _cachedResourceLocations.end() ? std::nullopt : std::optional(found->second);
}

void AssetLocationCacheManager::Awake() {
    _cachePath = DataFolder::File(cacheFileName);
    LoadCache();
    // Checked after loading, because the expiry date comes from the file.
    if (HasCacheExpired()) ClearCache();
}

void AssetLocationCacheManager::LoadCache() {
    try {
        if (!std::filesystem::exists(_cachePath)) return;
        const FileResult file = ReadFile(_cachePath);
        if (!file) throw Failure(file.error);
        const auto data = FromJson<CacheData>(Json::Parse(file.data));
        _cachedResourceLocations = data.resourceLocations;
        // A date that cannot be parsed becomes the earliest one, so the cache counts as expired
        // and Awake clears it.
        _cacheExpiryDate = DateTime::Parse(data.cacheExpiryDate).value_or(DateTime::MinValue());
    } catch (const std::runtime_error& error) {
        Log::Warning("Failed to load cache. Error: {}", error.what());
    }
}

bool AssetLocationCacheManager::HasCacheExpired() const {
    return Clock::Now() >= _cacheExpiryDate;
}

void AssetLocationCacheManager::ClearCache() {
    _cachedResourceLocations.clear();
    _cacheExpiryDate = Clock::Now().AddDays(cacheExpiryDays);
    SaveCache();
}

void AssetLocationCacheManager::SaveCache() const {
    // Each save moves the date in the file: one written on day 5 lasts until day 12. The date in
    // memory does not follow, and is compared only in Awake.
    const CacheData data{_cachedResourceLocations, Clock::Now().AddDays(cacheExpiryDays).ToString()};
    const FileResult saved = WriteFileAtomically(_cachePath, ToJson(data).Dump());
    if (!saved) Log::Warning("Failed to save cache. Error: {}", saved.error);
}

}  // namespace Systems
