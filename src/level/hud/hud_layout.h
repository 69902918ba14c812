// What stands around the heap: the level's label, its countdown, the pause button, Nubo and the booster
// offer.
#pragma once

#include "core/common/systems.h"
#include "engine/ui/button.h"

namespace Systems {

struct HudParts {
    Object& topBar;
    Button& pause;
    Object& counters;  // A column with room for two, each shown once it has something to count.
};

HudParts AddHud(Object& screen);

}  // namespace Systems
