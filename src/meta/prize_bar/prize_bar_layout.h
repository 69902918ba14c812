// Puts the season into the menu and into the levels.
#pragma once

#include "level/objects/collectable_object_bank.h"
#include "meta/menu/menu_ui.h"

namespace Systems {

void AddPrizeBar(const MenuUi& menu);

// A bar between the season's object and a prize.
struct SeasonBarParts {
    Kit::BarParts bar;
    Image& cost;
    Object& prizeHolder;
};
SeasonBarParts AddSeasonBar(Kit::Parent parent, Place place);

// The objects for the heap, their manager, and its counter among the level's counters.
void AddSeasonalObjects(Object& scene, CollectableObjectBank& bank, Object& counters);
void AddSeasonTemplates();

}  // namespace Systems
