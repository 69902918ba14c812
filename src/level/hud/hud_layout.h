// What stands around the heap: the level's label, its countdown, the pause button, Nubo and the booster
// offer.
#pragma once

#include "core/common/systems.h"
#include "engine/ui/button.h"

namespace Systems {

struct HudParts {
    Object& topBar;
    Button& pause;
};

HudParts AddHud(Object& screen);

}  // namespace Systems
