// What boosters, lives and extra time cost in coins: each has a price of its own, which configuration
// replaces.
#pragma once

#include <map>

#include "core/record/shop_item.h"
#include "engine/base/json_fields.h"

namespace Systems {

struct ExtraCreditInfo {
    int amount = 0;
    int cost = 0;
    JSON_FIELDS(amount, cost)
};

class ExtraCreditConfigDataManager {
public:
    static inline std::map<ExtraCreditConfigKeys, ExtraCreditInfo> configs;

    static ShopItem Item(ExtraCreditConfigKeys key);
};

}  // namespace Systems
