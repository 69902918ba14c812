// The seasonal pass's button in the menu: the season's countdown, or "OPEN" and a count of the rewards that
// wait to be collected.
#pragma once

#include "core/panels/base_panel.h"
#include "events/common/event_widgets.h"

namespace Systems {

class SeasonalPassManager;

class SeasonalPassHolder : public Component {
public:
    static constexpr char OPEN_TEXT[] = "OPEN";

    Ref<EventRibbon> ribbon;
    Ref<Object> badge;
    Ref<Text> txtBadgeCount;
    Ref<BasePanel> panel;  // The pass screen.

    void CheckCollectableItems();
    void OnClicked();
    void Activate() { object.SetActive(true); }
    void DeActivate() { object.SetActive(false); }

    void Awake() override;
    void OnEnable() override;

private:
    void ShowState(int count);

    Ref<SeasonalPassManager> _manager;
};

}  // namespace Systems
