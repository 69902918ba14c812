// Puts the three chests into the menu.
#pragma once

#include "meta/menu/menu_ui.h"

namespace Systems {

void AddChests(const MenuUi& menu);

}  // namespace Systems
