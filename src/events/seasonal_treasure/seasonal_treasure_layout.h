// The seasonal treasure in the menu: its button and its ladder of offers.
#pragma once

namespace Systems {

struct MenuUi;

void AddSeasonalTreasure(const MenuUi& menu);

}  // namespace Systems
