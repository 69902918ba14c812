// The island quest's menu button and its screens.
#pragma once

namespace Systems {

struct MenuUi;

void AddIslandQuest(const MenuUi& menu);

}  // namespace Systems
