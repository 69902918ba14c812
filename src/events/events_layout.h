// Where the live events join the game.
#pragma once

#include "core/common/systems.h"
#include "engine/object/object.h"

namespace Systems {

struct MenuUi;

// Their managers, which last for the whole run.
void AddEventSystems(Object& root);
// Their side buttons and screens.
void AddMenuEvents(const MenuUi& menu);
void AddEventTemplates();

}  // namespace Systems
