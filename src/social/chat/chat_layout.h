#pragma once

#include "core/common/systems.h"
#include "engine/object/template.h"

namespace Systems {

// The chat of the own team, as the team page holds it.
Template TeamChatSource();

}  // namespace Systems
