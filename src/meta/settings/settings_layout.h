// Puts the settings button, its popup and the account popups into the menu.
#pragma once

#include "meta/menu/menu_ui.h"

namespace Systems {

void AddSettings(const MenuUi& menu);
void AddAccountPopups(const MenuUi& menu);

// Covers its parent for as long as the server is being asked.
void WaitingLayout(Object& root);

}  // namespace Systems
