// A season of the seasonal pass as the configuration gives it: stages in order, each with a free reward and a
// special one for those who bought the pass.
#pragma once

#include <string>
#include <vector>

#include "engine/base/json_fields.h"

namespace Systems {

struct SeasonalPassItemData {
    int index = 0;  // The stage it belongs to.
    std::string type;
    int amount = 0;
    bool isSpecial = false;
    JSON_FIELDS(index, type, amount, isSpecial)
};

struct SeasonalPassListItemData {
    int threshold = 0;                            // Keys, counted from the opening of the stage before.
    std::vector<SeasonalPassItemData> itemDatas;  // The free reward, then the special one.
    JSON_FIELDS(threshold, itemDatas)
};

struct SeasonalPassData {
    std::string name;
    std::string endPeriod;  // Local time, the month first.
    std::vector<SeasonalPassListItemData> items;
    JSON_FIELDS(name, endPeriod, items)

    int StageCount() const { return static_cast<int>(items.size()); }
};

}  // namespace Systems
