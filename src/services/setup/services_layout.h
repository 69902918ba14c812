#pragma once

#include "core/common/systems.h"
#include "engine/object/object.h"

namespace Systems {

// Puts the online services on a start-up object that persists.
void AddServices(Object& systems);

}  // namespace Systems
