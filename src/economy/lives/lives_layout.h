// The look of lives in the menu.
#pragma once

#include "economy/lives/life_ui.h"
#include "kit/gauges.h"

namespace Systems {

// Makes a counter with a heart show the lives, and adds the popup that it opens.
LifeUIManager& AddLives(const Kit::IconAndLabel& counter, Object& popups);

}  // namespace Systems
