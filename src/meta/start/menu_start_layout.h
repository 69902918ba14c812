// Builds the menu's start sequence and the fly-ins of the rewards.
#pragma once

#include "meta/menu/menu_ui.h"
#include "meta/start/fly_ins.h"

namespace Systems {

// The sequence, with the fly-ins of the stars and the coins.
void AddMenuStart(const MenuUi& menu);

// A picture that jumps into a side button after a win that earned something of that type. Give the result a
// text updater or a fill updater.
MenuStarterEventAnimation& AddFlyIn(const SideButton& button, AnimationType type, Sprite picture);

// One that flies from the middle of the home page to the target: Star or SeasonalObject.
MenuStarterStarAnimation& AddPathFlyIn(const MenuUi& menu, AnimationType type, Sprite picture,
                                       Object& target);

}  // namespace Systems
