/*
 * Maps shop items to store products and back through one table, itemDict, which all three
 * functions walk from its start. ProductId and ItemOf undo each other for the items in the table;
 * an item that it lacks gives an empty string, and an unknown id gives nullopt.
 */
#include "economy/store/iap_items.h"

namespace Systems::IAPItems {
namespace {

using enum ItemType;

struct Entry {
    ItemType item;
    const char* suffix;
    // An entry without a type is consumable and can be bought again. Only NO_ADS and DOUBLE_PACK
    // are bought once for good, and IAPManager looks at their receipts when the store is ready.
    ProductType type = ProductType::Consumable;

    std::string Id() const { return std::string("com.brambletoft.stackmoor.") + suffix; }
};

constexpr Entry itemDict[] = {
    {STARTER_PACK, "starterpack"},
    {MEDIUM_PACK, "mediumpack"},
    {HUGE_PACK, "hugepack"},
    {GIANT_PACK, "giantpack"},
    {SUPER_PACK, "superpack"},
    {LEGENDARY_PACK, "legendarypack"},
    {SPECIAL_OFFER_PACK, "specialofferpack"},
    {SEASON_OFFER_PACK, "seasonofferpack"},
    {COIN_RESERVES, "reservedcoinpack"},
    {SEASONAL_PASS, "seasonalpasspack"},
    {SEASONAL_TREASURE_1, "seasonaltreasure_1"},
    {SEASONAL_TREASURE_2, "seasonaltreasure_2"},
    {SEASONAL_TREASURE_3, "seasonaltreasure_3"},
    {SEASONAL_TREASURE_4, "seasonaltreasure_4"},
    {SEASONAL_TREASURE_5, "seasonaltreasure_5"},
    {SEASONAL_TREASURE_6, "seasonaltreasure_6"},
    {COIN_1, "coin_1"},
    {COIN_2, "coin_2"},
    {COIN_3, "coin_3"},
    {COIN_4, "coin_4"},
    {COIN_5, "coin_5"},
    {COIN_6, "coin_6"},
    {NO_ADS, "no_ads", ProductType::NonConsumable},
    {DOUBLE_PACK, "doublepacksads", ProductType::NonConsumable},
};

}  // namespace

std::string ProductId(ItemType item) {
    for (const Entry& entry : itemDict) {
        if (entry.item == item) return entry.Id();
    }
    return "";
}

std::optional<ItemType> ItemOf(std::string_view productId) {
    for (const Entry& entry : itemDict) {
        // The whole id must match, prefix included; the suffix alone finds nothing.
        if (entry.Id() == productId) return entry.item;
    }
    return std::nullopt;
}

std::vector<Product> AllProducts() {
    std::vector<Product> products;
    for (const Entry& entry : itemDict) products.push_back({.id = entry.Id(), .type = entry.type});
    return products;
}

}  // namespace Systems::IAPItems
