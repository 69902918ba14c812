// What the shop sells, and the configured contents and discounts of each item.
#pragma once

#include <map>

#include "core/record/player_data_type.h"
#include "engine/base/json_fields.h"

namespace Systems {

// Amounts of the unlimited kinds are minutes.
using PackContents = std::map<PlayerDataType, int>;

class ShopPackageItems {
public:
    enum class ItemType {
        STARTER_PACK,
        MEDIUM_PACK,
        SUPER_PACK,
        HUGE_PACK,
        GIANT_PACK,
        LEGENDARY_PACK,
        COIN_1,
        COIN_2,
        COIN_3,
        COIN_4,
        COIN_5,
        COIN_6,
        NO_ADS,
        SPECIAL_OFFER_PACK,
        DOUBLE_PACK,
        COIN_FREE,
        COIN_WATCH_AD,
        SEASON_OFFER_PACK,
        COIN_RESERVES,
        SEASONAL_PASS,
        SEASONAL_TREASURE_1,
        SEASONAL_TREASURE_2,
        SEASONAL_TREASURE_3,
        SEASONAL_TREASURE_4,
        SEASONAL_TREASURE_5,
        SEASONAL_TREASURE_6,
    };

    static inline std::map<ItemType, PackContents> packageItems;
    static inline std::map<ItemType, int> coinItems;
    static inline std::map<ItemType, int> doublePack;

    // The coins of a coin pack or of the double pack; 0 for an item that is not configured.
    static int CoinsOf(ItemType item) {
        const auto& table = item == ItemType::DOUBLE_PACK ? doublePack : coinItems;
        return table.contains(item) ? table.at(item) : 0;
    }
};

using ItemType = ShopPackageItems::ItemType;

struct DiscountData {
    int discountRatio = 0;  // Percent.
    bool isActive = false;
    JSON_FIELDS(discountRatio, isActive)
};

class DiscountDataConfig {
public:
    static inline std::map<ItemType, DiscountData> DiscountDatas;

    static int GetDiscount(ItemType item) {
        const auto found = DiscountDatas.find(item);
        return found != DiscountDatas.end() && found->second.isActive ? found->second.discountRatio : 0;
    }
};

}  // namespace Systems
