// Fetches the maps ahead of the player, and keeps the record's lists of those that came with the game and
// those that are still to be fetched.
#pragma once

#include "core/content/asset_downloader.h"
#include "meta/maps/loading/meta_loaders.h"

namespace Systems {

enum class MetaAssetType { Music, Map, Area };

class MetaAssetDownloader : public MonoSingleton<MetaAssetDownloader> {
public:
    static constexpr int AutoDownloadCount = 2;
    static constexpr int DefaultLocalMapCount = 2;

    static inline Event<std::string, MetaAssetType> OnMetaAssetDownloaded;

    static void RecoverMetaCacheData(int localMapCount);
    static void RecoverFacebookMetaCacheData(int localMapCount);  // For a record that was adopted.
    static std::map<std::string, int> GetMetaAddressIndexDict();  // Map IDs by address.

    void DownloadMetaAssetsAutomatically();
    void DownloadMetaAssets(const std::string& address);  // The template and two pictures, but no music.

    void Awake() override;

private:
    static void OnMapDownloaded(const std::string& address);
    static void OnAreaDownloaded(const std::string& address);
    void OnConnectionStateChanged();

    AssetDownloader metaMapDownloader{MetaMapLoader::Loader()};
    AssetDownloader metaAreaDownloader{MetaAreaLoader::Loader()};
};

// The loaders and the downloader, for the start-up template.
void AddMapLoading(Object& systems);

}  // namespace Systems
