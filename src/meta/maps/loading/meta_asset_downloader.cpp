/*
 * Requests maps ahead of need and maintains the player's lists of local and remote map IDs.
 * DownloadMetaAssetsAutomatically repairs the lists and requests the first entries of the remote
 * one; a map that has arrived leaves that list in OnMapDownloaded. When the connection is back
 * while a new area is due, the next map is requested too. Both downloaders work on the static
 * loaders of MetaMapLoader and MetaAreaLoader.
 */
#include "meta/maps/loading/meta_asset_downloader.h"

#include <numeric>

#include "core/common/collections.h"
#include "core/connection/connection_state_manager.h"
#include "engine/base/log.h"
#include "meta/maps/meta_data_manager.h"
#include "meta/maps/tasks/meta_task_button_manager.h"

namespace Systems {
namespace {

std::vector<int> FirstIds(size_t count) {
    std::vector<int> ids(count);
    std::iota(ids.begin(), ids.end(), 0);
    return ids;
}

}  // namespace

void MetaAssetDownloader::Awake() {
    metaMapDownloader.OnAssetDownloadSuccessful.Subscribe(*this, OnMapDownloaded);
    metaAreaDownloader.OnAssetDownloadSuccessful.Subscribe(*this, OnAreaDownloaded);
    ConnectionStateManager::OnConnectionStateChanged.Subscribe(
        *this, &MetaAssetDownloader::OnConnectionStateChanged);
}

// Fills the lists when together they hold fewer IDs than there are maps. With five maps, two of
// them local, empty lists become {0, 1} and {2, 3, 4}; if a sixth map is added, remote is rebuilt
// as {2, 3, 4, 5}. This counts on IDs that run from 0 without gaps.
void MetaAssetDownloader::RecoverMetaCacheData(int localMapCount) {
    std::vector<int>& local = Player().localMetaMapList;
    std::vector<int>& remote = Player().remoteMetaMapList;
    const size_t maps = MetaDataManager::MetaMapDict.size();
    if (local.size() + remote.size() >= maps) return;
    if (local.empty()) local = FirstIds(localMapCount);
    remote = FirstIds(maps);
    std::erase_if(remote, [&](int id) { return Contains(local, id); });
}

void MetaAssetDownloader::RecoverFacebookMetaCacheData(int localMapCount) {
    Player().localMetaMapList = FirstIds(localMapCount);
    std::vector<int>& remote = Player().remoteMetaMapList;
    const int current = MetaDataManager::GetCurrentMapID();
    // The test for an empty list must come first, as front() needs an element. With current 3, {2,
    // 3, 4, 5} becomes {4, 5}. Comparing with the front alone relies on ascending order.
    if (!remote.empty() && current >= remote.front())
        std::erase_if(remote, [&](int id) { return id <= current; });
}

std::map<std::string, int> MetaAssetDownloader::GetMetaAddressIndexDict() {
    std::map<std::string, int> ids;
    // If two maps shared an address, emplace would keep the one that came first.
    for (const auto& [id, map] : MetaDataManager::MetaMapDict) ids.emplace(map.Address, id);
    return ids;
}

void MetaAssetDownloader::DownloadMetaAssetsAutomatically() {
    RecoverMetaCacheData(DefaultLocalMapCount);
    // A copy, because a map that is here already leaves the list at once.
    std::vector<int> wanted = Player().remoteMetaMapList;
    // The minimum keeps resize from growing a short list: {4} would become {4, 0}, and map 0 would
    // be requested as well.
    wanted.resize(std::min<size_t>(wanted.size(), AutoDownloadCount));
    for (const int id : wanted) DownloadMetaAssets(MetaDataManager::Map(id).Address);
}

void MetaAssetDownloader::DownloadMetaAssets(const std::string& address) {
    metaMapDownloader.PreloadAsset(address);
    metaAreaDownloader.PreloadAsset(address + MetaAreaLoader::AreaCurrentExtensionKey);
    metaAreaDownloader.PreloadAsset(address + MetaAreaLoader::AreaCompletedExtensionKey);
}

void MetaAssetDownloader::OnMapDownloaded(const std::string& address) {
    const auto ids = GetMetaAddressIndexDict();
    // An unknown address changes no list, but the event below is raised all the same.
    if (ids.contains(address)) std::erase(Player().remoteMetaMapList, ids.at(address));
    OnMetaAssetDownloaded(address, MetaAssetType::Map);
}

void MetaAssetDownloader::OnAreaDownloaded(const std::string& address) {
    Log::Info("Meta Area Download is successful.");
    // The address still carries the picture's suffix, so it does not match a key of
    // GetMetaAddressIndexDict.
    OnMetaAssetDownloaded(address, MetaAssetType::Area);
}

void MetaAssetDownloader::OnConnectionStateChanged() {
    if (ConnectionStateManager::IsOnline() && MetaTaskButtonManager::state == TaskButtonState::NewArea) {
        DownloadMetaAssets(MetaDataManager::GetNextMapAddress());
    }
}

void AddMapLoading(Object& systems) {
    Object& loading = systems.AddChild("MapLoading");
    loading.Add<MetaMapLoader>();
    loading.Add<MetaMusicLoader>();
    loading.Add<MetaAreaLoader>();
    loading.Add<MetaAssetDownloader>();
}

}  // namespace Systems
