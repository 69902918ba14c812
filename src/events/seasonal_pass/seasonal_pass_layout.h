// The seasonal pass in the menu: its button and its screens.
#pragma once

namespace Systems {

struct MenuUi;

void AddSeasonalPass(const MenuUi& menu);

}  // namespace Systems
