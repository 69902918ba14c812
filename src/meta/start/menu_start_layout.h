// Builds the menu's start sequence and the fly-ins of the rewards.
#pragma once

#include "meta/menu/menu_ui.h"
#include "meta/start/fly_ins.h"
#include "meta/start/menu_starter_manager.h"

namespace Systems {

// The sequence, with the fly-ins of the stars and the coins.
void AddMenuStart(const MenuUi& menu);

// A feature's step after the fly-ins of a win. The orders in use: tutorials 20, popups 30, chests 40, the
// pass's payout 50, the island quest 60 and the balloon race's result 70.
void AddAfterWinStep(const MenuUi& menu, AfterWinStep step);

// A picture that jumps into a side button after a win that earned something of that type. Give the result a
// text updater or a fill updater.
MenuStarterEventAnimation& AddFlyIn(const SideButton& button, AnimationType type, Sprite picture);

// One that flies from the middle of the home page to the target: Star or SeasonalObject.
MenuStarterStarAnimation& AddPathFlyIn(const MenuUi& menu, AnimationType type, Sprite picture,
                                       Object& target);

}  // namespace Systems
