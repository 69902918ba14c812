#include "app/start_up.h"
#include "events/events_layout.h"
#include "level/panels/in_game_panel_manager.h"
#include "meta/maps/maps_layout.h"
#include "meta/prize_bar/prize_bar_layout.h"
#include "platform/content/addressables.h"

namespace Systems {

// Each feature has a function that calls Addressables::AddTemplate for its own.
void AddAddressableTemplates() {
    // Level
    AddLevelPanelTemplates();

    // Boosters

    // Economy

    // Meta
    AddMapTemplates();
    AddSeasonTemplates();

    // Events
    AddEventTemplates();
}

}  // namespace Systems
