// A season of the seasonal treasure as the configuration gives it: a ladder of offers, each free, paid for
// with an advert or bought, claimed one after the other.
#pragma once

#include <string>
#include <vector>

#include "engine/base/json_fields.h"

namespace Systems {

namespace TreasureCurrency {
inline constexpr char kFree[] = "free";
inline constexpr char kAd[] = "ad";
inline constexpr char kIap[] = "iap";
}  // namespace TreasureCurrency

struct SeasonalTreasureItemData {
    std::string item;  // A value of the record, in any case; coins for one that is none.
    int amount = 0;
    JSON_FIELDS(item, amount)
};

struct SeasonalTreasureRewardData {
    std::vector<SeasonalTreasureItemData> items;
    std::string currency;  // Exactly one of TreasureCurrency.
    JSON_FIELDS(items, currency)
};

struct SeasonalTreasureData {
    std::string name;
    std::string startDate;
    std::string endDate;  // Also tells one season from the next.
    std::vector<SeasonalTreasureRewardData> rewards;
    JSON_FIELDS(name, startDate, endDate, rewards)
};

}  // namespace Systems
