/*
 * Declares the one function that adds the league to the menu.
 */
#pragma once

#include "meta/menu/menu_ui.h"

namespace Systems {

void AddLeague(const MenuUi& menu);

}  // namespace Systems
