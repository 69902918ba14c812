// Where the maps join the game.
#pragma once

#include "core/common/systems.h"

namespace Systems {

struct MenuUi;

// One addressable template for each map of the content, under the map's name.
void AddMapTemplates();

// The map behind the home page and the clouds that change it. This calls the two below.
void AddMaps(const MenuUi& menu);
void AddTasks(const MenuUi& menu);  // The task button, its menu, the build flow and its tutorial.
void AddAreas(const MenuUi& menu);  // The areas page and the view of a completed map.

}  // namespace Systems
