/*
 * Builds the shop entry for a booster, lives or extra time in two steps: Authored gives the
 * built-in texts, picture and numbers, and Item then lays the configured cost and amount over
 * them. The shared configs map is read at each call, so a change to it shows in the next item
 * built.
 */
#include "economy/shop/extra_credit_config.h"

namespace Systems {
namespace {

using enum ExtraCreditConfigKeys;

ShopItem Authored(ExtraCreditConfigKeys key) {
    // clang-format off
    switch (key) {
        case LifeRefill:       return {"life", "More Lives", "Lives", "Refill your lives and keep playing!", 500, 5, "icons/heart"};
        // The first string is no unique key: ExtraTime, ComboPoints and Icebox share customData.
        case ExtraTime:        return {"customData", "Out of Time!", "Extra Time", "Add time to keep playing!", 400, 30, "icons/clock"};
        case Bomb:             return {"Bomb", "Bomb", "Bomb", "Blasts away toys you do not need!", 450, 3, "icons/booster_bomb"};
        case Hint:             return {"Hint", "Hint", "Hint", "Shows you the toys you need!", 300, 3, "icons/booster_hint"};
        case Magnet:           return {"Magnet", "Magnet", "Magnet", "Pulls a toy you need into the hole!", 600, 3, "icons/booster_magnet"};
        case TimeBooster:      return {"TimeBooster", "Extra Time", "Time", "Puts more time on the clock!", 500, 3, "icons/booster_time"};
        case ComboPoints:      return {"customData", "Combo", "Combo", "Earns more coins for every toy!", 400, 3, "icons/coins_2"};
        case FreezeTime:       return {"FreezeTimeBooster", "Freeze", "Freeze", "Stops the clock for a while!", 600, 3, "icons/booster_freeze"};
        case Icebox:           return {"customData", "Ice Box", "Ice Box", "Keeps a toy on ice!", 400, 3, "icons/gift_blue"};
        case LightningBooster: return {"LightningBooster", "Lightning", "Lightning", "Zaps toys that are in your way!", 700, 3, "icons/booster_lightning"};
        case Mushroom:         return {"MushroomBooster", "Mushroom", "Mushroom", "Makes a toy you need grow huge!", 600, 3, "icons/booster_mushroom"};
    }
    // clang-format on
    return {};
}

}  // namespace

ShopItem ExtraCreditConfigDataManager::Item(ExtraCreditConfigKeys key) {
    ShopItem item = Authored(key);
    // Icebox keeps its built-in numbers even if configs has an entry for it. For another key, an
    // entry with cost 350 and amount 5 replaces both numbers, while the texts and the picture
    // stay.
    if (const auto found = configs.find(key); found != configs.end() && key != Icebox) {
        item.cost = found->second.cost;
        item.amount = found->second.amount;
    }
    return item;
}

}  // namespace Systems
