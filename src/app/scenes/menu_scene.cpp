#include "app/scenes/scenes.h"
#include "meta/menu/menu_ui.h"

namespace Systems {

// The side buttons stand in the order of these lines.
void BuildMenuScene(Object& scene) {
    [[maybe_unused]] const MenuUi menu = AddMenuUi(scene);

    // Meta

    // Economy

    // Events

    // Social
}

}  // namespace Systems
