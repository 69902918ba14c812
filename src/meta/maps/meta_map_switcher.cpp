/*
 * Downloads the next map's template and pictures ahead of time, then swaps maps behind a cloud
 * animation. While the clouds close, the new map loads but is held back; the animation's
 * full-screen event then removes the old map and lets the new one be placed, and its placing opens
 * the clouds. _downloaded carries the wait for the advance download, _placed the wait within a
 * switch. Input stays blocked until the animation reports the clouds gone.
 */
#include "meta/maps/meta_map_switcher.h"

#include "core/panels/generic_flying_text.h"
#include "core/panels/ui_manager.h"
#include "engine/animation/animator.h"
#include "meta/maps/loading/meta_asset_downloader.h"
#include "meta/maps/meta_data_manager.h"
#include "meta/maps/meta_map_spawner.h"

namespace Systems {

void MetaMapSwitcher::Awake() {
    // Static, so it outlasts this object and has to be reset for a new one.
    isSwitching = false;
    MetaTaskButtonManager::OnButtonStateUpdated.Subscribe(*this, &MetaMapSwitcher::DownloadNextMap);
    MetaAssetDownloader::OnMetaAssetDownloaded.Subscribe(
        *this, [this](const std::string& address, MetaAssetType) { OnMetaAssetDownloaded(address); });
    MetaDataManager::OnNewAreaRequested.Subscribe(*this, &MetaMapSwitcher::StartSwitchMap);
    MetaMapSpawner::OnMetaMapSpawned.Subscribe(*this, [this] { _placed.Succeed(); });

    MetaMapLoader::OnCurrentMetaMapLoadFailed.Subscribe(*this, &MetaMapSwitcher::OnMapFailed);
    MetaMapSpawner::Instance()->onSpawnFailed.Subscribe(*this, &MetaMapSwitcher::OnMapFailed);
    MetaMusicLoader::OnCurrentMetaMusicLoadFailed.Subscribe(*this, &MetaMapSwitcher::OnSwitchLoadFailed);
    MetaAreaLoader::OnAreaSpriteLoadFailed.Subscribe(*this, &MetaMapSwitcher::OnSwitchLoadFailed);
}

void MetaMapSwitcher::DownloadNextMap(TaskButtonState state) {
    if (state != TaskButtonState::NewArea) return;
    IsMapSwitchReady = false;
    _nextMap = MetaDataManager::Map(MetaDataManager::metaProgression().GetNextMapID()).Address;
    // Fills _missing before the download is asked for, so that even an asset reported at once is
    // counted.
    GetReadyToSwitch();
    MetaAssetDownloader::Instance()->DownloadMetaAssets(_nextMap);
}

void MetaMapSwitcher::OnMetaAssetDownloaded(const std::string& address) {
    // erase returns 0 for an address that is not awaited or was already counted, so a repeat does
    // not succeed the task again.
    if (_missing.erase(address) && _missing.empty()) _downloaded.Succeed();
}

// Whichever download brings them, a retry's included. One that waits for an earlier map waits for this one.
Routine MetaMapSwitcher::GetReadyToSwitch() {
    if (!_downloaded.GetTask().IsRunning()) _downloaded = {};
    _missing = {_nextMap, _nextMap + MetaAreaLoader::AreaCurrentExtensionKey,
                _nextMap + MetaAreaLoader::AreaCompletedExtensionKey};
    co_await _downloaded.GetTask();
    IsMapSwitchReady = true;
}

void MetaMapSwitcher::StartSwitchMap() {
    OnMetaMapSwitchStarted();
    _behindClouds = UIManager::HoldBlocker();
    SoundManager::PlaySound("clouds", 0.6f);
    cloudAnimator->SetTrigger("StartSwitch");
    cloudAnimator->SetBool("isSwitched", false);
    // Keeps the new map from appearing before the clouds hide the old one.
    MetaMapSpawner::Instance()->doSpawn = false;
    if (!_placed.GetTask().IsRunning()) _placed = {};  // An earlier switch may still wait for it.
    _hasMapFailed = false;
    MetaMapUIObserver::HandleCreateState();
}

void MetaMapSwitcher::SwitchMap() {
    const std::string previous = MetaDataManager::GetPrevMapAddress();
    MetaMapLoader::ReleaseLoadedMapAsset(previous);
    MetaMusicLoader::ReleaseLoadedAsset(previous + MetaMusicLoader::kExtension);
    MetaMapSpawner::Instance()->DespawnMapInstance();
    // Only after the old map is despawned, so that the new one does not join it.
    MetaMapSpawner::Instance()->doSpawn = true;
    isSwitching = true;
    ClearClouds();
    // A map failure that came while the clouds were still closing found isSwitching false and
    // showed nothing, so it is reported now.
    if (_hasMapFailed) OnSwitchLoadFailed();
}

// It goes on waiting after a failure, for the map that a retry places.
Routine MetaMapSwitcher::ClearClouds() {
    co_await _placed.GetTask();
    cloudAnimator->SetBool("isSwitched", true);
    isSwitching = false;
    OnMetaMapSwitchCompleted();
}

void MetaMapSwitcher::OnMapFailed() {
    _hasMapFailed = true;
    OnSwitchLoadFailed();
}

void MetaMapSwitcher::OnSwitchLoadFailed() {
    // Several loads can fail in one attempt; the first failure clears the flag, so the message
    // shows once.
    if (!std::exchange(isSwitching, false)) return;
    cloudAnimator->SetBool("isSwitched", true);
    GenericFlyingText::Instance()->Animate("New area could not be loaded. Try again later.");
}

void MetaMapSwitcher::RetrySwitch() {
    // A call during a running attempt does nothing. _placed is left alone, since ClearClouds still
    // waits on it.
    if (!std::exchange(isSwitching, true)) MetaMapUIObserver::HandleCreateState();
}

void MetaMapClouds::OnCloudsDisappear() {
    if (const auto switcher = MetaMapSwitcher::Instance()) switcher->OnCloudsGone();
}

void MetaMapClouds::Awake() {
    object.Get<Animator>()->onEvent.Subscribe(*this, [](const std::string& event) {
        if (event == "OnCloudsFullScreen") OnCloudsFullScreen();
        if (event == "OnCloudsDisappear") OnCloudsDisappear();
    });
}

}  // namespace Systems
