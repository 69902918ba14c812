// The one record by which a reward is passed around. It is credited first; whatever shows it credits nothing.
#pragma once

#include <string>

#include "core/common/systems.h"
#include "engine/base/json_fields.h"

namespace Systems {

struct RewardInfo {
    std::string type;  // The name of a PlayerDataType, in any case.
    int amount = 0;    // Minutes for the four unlimited kinds.
    JSON_FIELDS(type, amount)
};

}  // namespace Systems
