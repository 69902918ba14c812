// The look of the balloon race.
#pragma once

#include "core/common/systems.h"
#include "engine/object/object.h"

namespace Systems {

struct MenuUi;

// Its side button, which opens the race, and the balloon that flies into it after a win.
void AddBalloonRace(const MenuUi& menu);

void LeagueUpLayout(Object& root);

}  // namespace Systems
