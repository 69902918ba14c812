#pragma once

#include "core/common/systems.h"
#include "engine/object/object.h"

namespace Systems {

// Puts the services of the boards and the teams on a start-up object that persists.
void AddSocialSystems(Object& systems);

}  // namespace Systems
