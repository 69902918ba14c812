#pragma once

#include "core/common/systems.h"
#include "engine/object/template.h"
#include "meta/menu/menu_ui.h"

namespace Systems {

// Fills the Teams page of the menu.
void AddTeamsPage(const MenuUi& menu);

// The own team's page, as the chat opens it.
Template MyTeamInfoSource();

}  // namespace Systems
