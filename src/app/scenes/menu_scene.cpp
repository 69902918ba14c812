#include "app/scenes/scenes.h"
#include "economy/economy_layout.h"
#include "events/events_layout.h"
#include "meta/maps/maps_layout.h"
#include "meta/menu/menu_ui.h"

namespace Systems {

// The side buttons stand in the order of these lines.
void BuildMenuScene(Object& scene) {
    const MenuUi menu = AddMenuUi(scene);

    // Meta
    AddMaps(menu);

    // Economy
    AddMenuEconomy(menu);

    // Events
    AddMenuEvents(menu);

    // Social
}

}  // namespace Systems
