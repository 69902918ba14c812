/*
 * Declares the leaderboard page's entry point, which takes the menu by const reference.
 */
#pragma once

#include "meta/menu/menu_ui.h"

namespace Systems {

void AddLeaderboardPage(const MenuUi& menu);

}  // namespace Systems
