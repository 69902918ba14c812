// The look of the win streak.
#pragma once

#include "engine/object/object.h"
#include "level/panels/panel_layouts.h"

namespace Systems {

struct MenuUi;

// Makes the streak popup, one for each difficulty, what the play button opens.
void AddStreakPopups(const MenuUi& menu);

void StreakFailLayout(Object& root, Leaving leaving);

}  // namespace Systems
