// Makes sure that what an address needs is on the device, and reports each download to analytics.
#pragma once

#include <functional>
#include <string>

#include "core/content/asset_loader.h"

namespace Systems {

class AssetDownloader : public Owner {
public:
    static constexpr int MegaByte = 1 << 20;

    Event<std::string> OnPreDownloadAsset;
    Event<std::string> OnAssetDownloadSuccessful;  // The address needs nothing more from the network.
    Event<std::string> OnAssetDownloadFailed;

    // The loader is asked first, and must outlive this.
    template <class T>
    explicit AssetDownloader(const AssetLoader<T>& assetLoader)
        : _isKnown([&assetLoader](const std::string& address) { return assetLoader.AssetExists(address); }) {}

    Routine PreloadAsset(std::string address, bool showProgress = false);

private:
    Routine Download(std::string address, bool showProgress);
    void HandleSuccessfulDownload(const std::string& address, int downloadedBytesInMB);
    void HandleFailedDownload(const std::string& address, int downloadedBytesInMB, std::exception_ptr error);

    std::function<bool(const std::string&)> _isKnown;
};

}  // namespace Systems
