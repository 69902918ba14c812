// Raises a map's buildings again, one after another: on a viewed area, and at the end of the menu's map.
#pragma once

#include "core/common/singleton.h"
#include "meta/maps/areas/meta_end_animation_panel.h"

namespace Systems {

class MetaItemViewer : public MonoSingleton<MetaItemViewer> {
public:
    // In seconds. The last two together are the time of a building that has no animation.
    float startViewDelay = 0.4f;
    float viewDuration = 0.3f;
    float afterViewDelay = 0.1f;

    Routine View(Ref<MetaMap> map);
    void PanelAnimationCompleted(Ref<MetaMap> map, Ref<MetaEndAnimationPanel> panel);

    void Awake() override;

private:
    Ref<MetaEndAnimationPanel> metaEndAnimationPanel;  // It waits for the replay.
};

}  // namespace Systems
