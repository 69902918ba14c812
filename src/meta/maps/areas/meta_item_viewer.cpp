/*
 * Replays the raising of a map's buildings, for a viewed area or after the celebration. Both
 * events lead to View, which waits between items so that they rise in turn. After the celebration
 * it also calls CompleteMetaAnimation on the panel that was kept for this.
 */
#include "meta/maps/areas/meta_item_viewer.h"

#include "meta/maps/areas/area_map_spawner.h"
#include "meta/maps/meta_map_spawner.h"

namespace Systems {
namespace {

constexpr float kBuildingsAtOnce = 3;

}  // namespace

void MetaItemViewer::Awake() {
    AreaMapSpawner::OnAreaMapSpawned.Subscribe(*this, &MetaItemViewer::View);
    MetaEndAnimationPanel::OnPanelAnimationCompleted.Subscribe(*this,
                                                               &MetaItemViewer::PanelAnimationCompleted);
}

void MetaItemViewer::PanelAnimationCompleted(Ref<MetaMap> map, Ref<MetaEndAnimationPanel> panel) {
    metaEndAnimationPanel = panel;
    View(map);
}

Routine MetaItemViewer::View(Ref<MetaMap> map) {
    // Read before the first wait, since the exit button can destroy an area's copy while this
    // routine sleeps.
    const bool isAreaMap = map->isAreaMap;
    const std::vector<Ref<MetaItem>> queue = map->GetAllItems();
    co_await Seconds(startViewDelay);
    for (const Ref<MetaItem>& item : queue) {
        if (!item) continue;
        const float seconds = item->AnimateView();
        // An animation of 1.2 seconds lets the next building start after 1.2 / 3 = 0.4 seconds, so
        // about three overlap. Without an animation the wait is 0.3 + 0.1 = 0.4 by default.
        co_await Seconds(seconds != 0 ? seconds / kBuildingsAtOnce : viewDuration + afterViewDelay);
    }
    if (isAreaMap || !metaEndAnimationPanel) co_return;
    // The exchange clears the member before the call, so a later view cannot complete the same
    // panel again.
    std::exchange(metaEndAnimationPanel, nullptr)->CompleteMetaAnimation();
}

}  // namespace Systems
