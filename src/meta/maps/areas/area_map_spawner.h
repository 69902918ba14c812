// Looking at a completed area: a copy of its map over the menu, and the way back from it.
#pragma once

#include "core/content/asset_instantiator.h"
#include "engine/ui/button.h"
#include "engine/ui/held_blocker.h"
#include "engine/ui/scroll_view.h"
#include "meta/maps/loading/meta_loaders.h"
#include "meta/maps/meta_map.h"

namespace Systems {

class AreaMapSpawner : public MonoSingleton<AreaMapSpawner> {
public:
    static inline Event<Ref<MetaMap>> OnAreaMapSpawned;
    static inline Event<> OnAreaMapSpawnFailed;

    Ref<Object> mapParent;

    // Taps are blocked until either outcome.
    void SpawnAreaMap(const std::string& address);
    void ReleaseAreaMapInstance();

    void Awake() override;

private:
    std::string _mapAddress;
    Ref<Object> _areaInstance;
    AssetInstantiator _instantiator{MetaMapLoader::Loader()};
    BlockerHold _spawning;
};

class AreaMapPanel : public Component {
public:
    static inline Event<> OnPanelExit;

    Ref<Object> exitButtonObject;
    Ref<Button> exitButton;
    Ref<ScrollView> horizontalScroll;  // The menu's pages.

    void Awake() override;

private:
    void SetViewing(bool isViewing);
    void OnExitButtonClicked();
};

}  // namespace Systems
