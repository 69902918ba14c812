// The economy's parts of the start-up template and of the menu.
#pragma once

#include "core/common/systems.h"
#include "engine/object/object.h"

namespace Systems {

struct MenuUi;

// Lives, adverts and the store, which last the whole run.
void AddEconomySystems(Object& systems);

// The life and coin counters, the shop page, the side buttons of the offers and gifts, and all that shows a
// reward.
void AddMenuEconomy(const MenuUi& menu);

}  // namespace Systems
