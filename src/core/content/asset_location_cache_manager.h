// Remembers where content lies, in a file that expires a week after it was last written.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "core/common/systems.h"
#include "platform/content/addressables.h"
#include "platform/device/date_time.h"

namespace Systems {

struct CacheData {
    std::map<std::string, ContentLocation> resourceLocations;
    std::string cacheExpiryDate;
    JSON_FIELDS(resourceLocations, cacheExpiryDate)
};

class AssetLocationCacheManager : public Component {
public:
    static constexpr std::string_view cacheFileName = "AssetLocationCache.json";
    static constexpr int cacheExpiryDays = 7;

    // The first location of an address stays.
    void CacheResourceLocation(const std::string& address, const ContentLocation& resourceLocation);
    std::optional<ContentLocation> TryGetCachedResourceLocation(const std::string& address) const;

    void Awake() override;

private:
    void LoadCache();
    bool HasCacheExpired() const;
    void ClearCache();
    void SaveCache() const;

    std::filesystem::path _cachePath;
    std::map<std::string, ContentLocation> _cachedResourceLocations;
    DateTime _cacheExpiryDate;
};

}  // namespace Systems
