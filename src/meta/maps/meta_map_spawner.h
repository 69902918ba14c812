// Places the current map behind the home page once it is loaded.
#pragma once

#include "core/content/asset_instantiator.h"
#include "meta/maps/loading/meta_loaders.h"
#include "meta/maps/meta_map.h"

namespace Systems {

enum class MetaMapUIState { Idle, Create, Complete };

class MetaMapUIObserver {
public:
    static void UpdateMetaMapUIState(MetaMapUIState newState);
    static void HandleCreateState();  // Loads the current map and its music.
};

class MetaMapSpawner : public MonoSingleton<MetaMapSpawner> {
public:
    static inline Ref<MetaMap> SpawnedMetaMap;  // Null while none is placed.
    static inline Event<> OnMetaMapSpawned;

    Event<> onSpawnFailed;
    bool doSpawn = true;  // Otherwise a loaded map waits.
    Ref<Object> mapParent;
    Ref<Object> emptySky;  // Shown while no map is.

    Routine TrySpawnMap(std::string address);
    void SpawnMap(const std::string& address) {
        _metaMapAssetInstantiator.InitializeAsset(address, mapParent);
    }
    void DespawnMapInstance();  // For a switch: it also lets go of the previous map's template.
    void DestroyMapInstance();

    void Awake() override;
    void Start() override;

private:
    void OnInstantiated(const InitializedAsset& asset);

    bool _isSpawned = false;
    Ref<Object> _currentMapInstance;
    AssetInstantiator _metaMapAssetInstantiator{MetaMapLoader::Loader()};
};

}  // namespace Systems
