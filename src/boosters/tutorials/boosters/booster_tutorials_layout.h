// The look of the tutorials that introduce boosters.
#pragma once

#include "core/common/systems.h"
#include "kit/basics.h"

namespace Systems {

// Those of a level: the bar's, and the popups of the booster objects.
void AddBoosterTutorials(Object& managers, Object& screen);

struct NewBoosterParts {
    Object& content;
    Object& stage;  // In rays of light, for the booster itself.
    Text& name;
    Text& explanation;
};

// What they all look like: "New Booster!" on a dark screen.
NewBoosterParts NewBoosterOverlay(Object& root);

}  // namespace Systems
