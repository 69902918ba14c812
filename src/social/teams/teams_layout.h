#pragma once

#include "core/common/systems.h"
#include "engine/object/template.h"
#include "meta/menu/menu_ui.h"

namespace Systems {

// Fills the Teams page of the menu.
void AddTeamsPage(const MenuUi& menu);

// The team pages that other screens open: the own team's (from the chat and the team board), and another
// team's with its join button (from the team board).
Template MyTeamInfoSource();
Template OtherTeamInfoSource();

}  // namespace Systems
