/*
 * Loads the current map, places it under the menu's map object and takes it down again. Loading
 * starts from Start or from the observer, and its event leads to TrySpawnMap, which waits for
 * permission before it spawns. OnInstantiated then publishes the map in SpawnedMetaMap, the static
 * through which other code finds it.
 */
#include "meta/maps/meta_map_spawner.h"

#include "core/panels/ui_manager.h"
#include "core/scenes/scene_loading_manager.h"
#include "engine/base/log.h"
#include "level/records/play_mode_manager.h"
#include "meta/maps/meta_data_manager.h"

namespace Systems {

void MetaMapUIObserver::UpdateMetaMapUIState(MetaMapUIState newState) {
    switch (newState) {
        case MetaMapUIState::Create: return HandleCreateState();
        case MetaMapUIState::Idle:
        case MetaMapUIState::Complete: return;
    }
    throw std::out_of_range("newState");
}

void MetaMapUIObserver::HandleCreateState() {
    // The music first, so that it is there when the map is placed and asks for it.
    MetaMusicLoader::LoadCurrentMusic();
    MetaMapLoader::LoadCurrentMap();
}

void MetaMapSpawner::Awake() {
    // Subscribed in Awake, because Start may already set off the load that raises this event.
    MetaMapLoader::OnCurrentMetaMapLoaded.Subscribe(*this, &MetaMapSpawner::TrySpawnMap);
    _metaMapAssetInstantiator.OnAssetInitSuccessful.Subscribe(
        *this, [this](const InitializedAsset& asset, bool) { OnInstantiated(asset); });
    _metaMapAssetInstantiator.OnAssetInitFailed.Subscribe(*this, [this](const std::string& address) {
        Log::Error("Meta map spawn failed: {}", address);
        onSpawnFailed();
    });
}

void MetaMapSpawner::Start() {
    if (!PlayModeManager::IsRound()) MetaMapUIObserver::HandleCreateState();
}

// The address comes by value, so the routine has its own copy after the wait.
Routine MetaMapSpawner::TrySpawnMap(std::string address) {
    co_await Until([this] { return doSpawn; });
    // Asked after the wait, since another map may have been placed in the meantime.
    if (_currentMapInstance) co_return;
    // `_isSpawned` survives the destruction of a map, so a later map does not bring this screen
    // back.
    if (!_isSpawned) SceneLoadingManager::Instance()->Play();
    SpawnMap(address);
}

void MetaMapSpawner::OnInstantiated(const InitializedAsset& asset) {
    _currentMapInstance = asset.InstanceUnder(*mapParent);
    // Set before OnMetaMapSpawned, whose listeners may look for the map there.
    SpawnedMetaMap = _currentMapInstance->Get<MetaMap>();
    _isSpawned = true;
    emptySky->SetActive(false);
    OnMetaMapSpawned();
}

void MetaMapSpawner::DespawnMapInstance() {
    if (!_currentMapInstance) return;
    DestroyMapInstance();
    // Releases by `prevMapID`, so the progression must already name the map being removed as the
    // previous one.
    _metaMapAssetInstantiator.ReleaseAfterInstantiate(MetaDataManager::GetPrevMapAddress());
}

void MetaMapSpawner::DestroyMapInstance() {
    // The member is emptied before Destroy runs, so nothing that it sets off can find the old
    // instance there.
    Destroy(std::exchange(_currentMapInstance, nullptr));
    SpawnedMetaMap = nullptr;
    emptySky->SetActive(true);
}

}  // namespace Systems
