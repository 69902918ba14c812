/*
 * Brings an address's content onto the device and closes with a success or a failure event.
 * PreloadAsset settles the cheap cases first: an address the loader knows, or a download size of
 * zero, succeeds without a transfer. Otherwise Download starts the transfer, polls it once a frame
 * and hands the outcome to one of two handlers, which deal with analytics before they raise the
 * closing event.
 */
#include "core/content/asset_downloader.h"

#include "core/common/logger.h"
#include "core/connection/connection_state_manager.h"
#include "core/content/addressable_helper.h"
#include "services/analytics/analytics_manager.h"

namespace Systems {
namespace {

// A factor on the last logged fraction, not a fixed step: after 0.5 the next line comes above
// 0.55. From 0, any progress at all is logged.
constexpr float kProgressStep = 1.1f;

}  // namespace

Routine AssetDownloader::PreloadAsset(std::string address, bool showProgress) {
    if (_isKnown(address)) co_return OnAssetDownloadSuccessful(address);
    const auto size = co_await Addressables::DownloadSize(address).Settled();
    // Nothing has been transferred yet, hence 0 megabytes.
    if (!size.Succeeded()) co_return HandleFailedDownload(address, 0, size.Error());
    if (size.Result() == 0) co_return OnAssetDownloadSuccessful(address);
    co_await Download(address, showProgress);
}

Routine AssetDownloader::Download(std::string address, bool showProgress) {
    OnPreDownloadAsset(address);
    const auto status = std::make_shared<DownloadStatus>();
    const Task<> download = Addressables::DownloadDependencies(address, status);
    AnalyticsManager::RequestDownloadAsset(address);
    for (float logged = 0; download.IsRunning(); co_await NextFrame()) {
        // The continue still runs the loop's co_await, so a frame passes even when nothing is
        // logged.
        if (!showProgress || status->Fraction() <= logged * kProgressStep) continue;
        logged = status->Fraction();
        Logger::LogColor(fmt::format("{} downloading {}% completed", address, logged), "green");
    }
    // Fractions are cut off: 1,572,864 bytes count as 1, and anything under 1,048,576 as 0.
    const auto megabytes = static_cast<int>(status->downloadedBytes / MegaByte);
    if (download.Succeeded()) {
        HandleSuccessfulDownload(address, megabytes);
    } else {
        HandleFailedDownload(address, megabytes, download.Error());
    }
}

void AssetDownloader::HandleSuccessfulDownload(const std::string& address, int downloadedBytesInMB) {
    Log::Info("downloadDependencies Status is Succeeded");
    AnalyticsManager::ResultDownloadRequest(address, downloadedBytesInMB, true, "");
    OnAssetDownloadSuccessful(address);
}

void AssetDownloader::HandleFailedDownload(const std::string& address, int downloadedBytesInMB,
                                           std::exception_ptr error) {
    // Being offline takes precedence over whatever text the error carries.
    const bool isOffline = ConnectionStateManager::connectionState == ConnectionState::Offline;
    const std::string reason = isOffline ? "NoNetwork" : AddressableHelper::GetDownloadError(error);
    // A failure that is neither offline nor a download error has no reason and skips analytics;
    // the event below is raised all the same.
    if (!reason.empty()) AnalyticsManager::ResultDownloadRequest(address, downloadedBytesInMB, false, reason);
    OnAssetDownloadFailed(address);
}

}  // namespace Systems
