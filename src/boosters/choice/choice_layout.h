// The look of the choice of boosters before a level.
#pragma once

#include "core/common/systems.h"
#include "engine/ui/button.h"
#include "kit/basics.h"

namespace Systems {

inline constexpr Vec2 kBoosterChoiceSize{720, 310};

// The three toggles under a caption, for the paper of a popup. `play` stores the choice; starting the level
// is the popup's own business.
void AddBoosterChoice(Object& popupRoot, Kit::Parent paper, Place place, Button& play);

}  // namespace Systems
