/*
 * Shows a copy of a completed map over the menu and takes it away again. SpawnAreaMap blocks taps
 * and starts the load, and one of the two handlers set up in Awake then lifts the block and raises
 * its event. On success the panel shows the exit button and freezes the menu's horizontal scroll
 * until that button releases the copy.
 */
#include "meta/maps/areas/area_map_spawner.h"

#include "core/panels/ui_manager.h"
#include "engine/base/log.h"
#include "meta/maps/meta_map_spawner.h"

namespace Systems {

void AreaMapSpawner::Awake() {
    _instantiator.OnAssetInitSuccessful.Subscribe(*this, [this](const InitializedAsset& asset, bool) {
        _areaInstance = asset.InstanceUnder(*mapParent);
        MetaMap* map = _areaInstance->Get<MetaMap>();
        // Must be set before the event, because MetaItemViewer::View reads the flag before its
        // first wait.
        map->isAreaMap = true;
        _spawning.Release();
        OnAreaMapSpawned(map);
    });
    _instantiator.OnAssetInitFailed.Subscribe(*this, [this](const std::string& address) {
        Log::Error("Area map spawn failed: {}", address);
        _spawning.Release();
        OnAreaMapSpawnFailed();
    });
}

void AreaMapSpawner::SpawnAreaMap(const std::string& address) {
    // Kept because the release needs the same address that the instance was made from.
    _mapAddress = address;
    _spawning = UIManager::HoldBlocker();
    _instantiator.InitializeAsset(address, mapParent);
}

void AreaMapSpawner::ReleaseAreaMapInstance() {
    Destroy(_areaInstance);
    _instantiator.ReleaseAfterInstantiate(_mapAddress);
}

void AreaMapPanel::Awake() {
    AreaMapSpawner::OnAreaMapSpawned.Subscribe(*this, [this] { SetViewing(true); });
    exitButton->Wire(*this, &AreaMapPanel::OnExitButtonClicked);
}

void AreaMapPanel::SetViewing(bool isViewing) {
    exitButtonObject->SetActive(isViewing);
    horizontalScroll->SetInteractable(!isViewing);
}

void AreaMapPanel::OnExitButtonClicked() {
    OnPanelExit();
    AreaMapSpawner::Instance()->ReleaseAreaMapInstance();
    SoundManager::Instance()->StopSound();
    SetViewing(false);
    // The button's own click was cut short with the other effects.
    SoundManager::PlaySound(UIManager::Instance()->clickSound);
}

}  // namespace Systems
