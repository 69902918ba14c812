// Trading one value of the player record for another, and buying lives for coins.
#pragma once

#include <functional>
#include <string>

#include "core/record/player_data_type.h"
#include "core/record/shop_item.h"
#include "engine/async/event.h"
#include "engine/base/json_fields.h"

namespace Systems {

struct Currency {
    std::string key;
    int value = 0;
};

struct RewardData {
    std::string reward_currency;
    int reward_amount = 0;
    JSON_FIELDS(reward_currency, reward_amount)
};

struct ExpenseData {
    std::string expense_currency;
    int expense_amount = 0;
    JSON_FIELDS(expense_currency, expense_amount)
};

struct PurchasableItem {
    RewardData rewardData;
    ExpenseData expenseData;
    JSON_FIELDS(rewardData, expenseData)
};

class Exchanger {
public:
    using Callback = std::function<void()>;

    static inline Event<PlayerDataType, int> OnExchangeCompleted;  // What was bought, and its new amount.
    static inline bool isNavigateShop = false;     // The menu opens on its shop page next time.
    static inline std::string rewardKey = "none";  // Where the next shop visit comes from.

    static bool CheckCurrencyEnough(int cost, PlayerDataType currency);
    static void BuyCustomItem(PlayerDataType reward, PlayerDataType currency, int rewardAmount, int cost,
                              const Callback& success = {}, const Callback& fail = {});
    static void ProcessExchange(PlayerDataType reward, PlayerDataType currency, int rewardAmount, int cost);

    // The same by key texts, without the event.
    static bool CheckBudgetEnough(const ExpenseData& expense);
    static void PurchaseCustomItem(const PurchasableItem& item, const Callback& success = {},
                                   const Callback& fail = {});
};

// Short of coins, the menu moves to its shop page; any other scene only notes the source of the visit.
class MonoExchanger {
public:
    static void RefillLife(const ShopItem& credit) { RefillLifeInGame(credit); }
    static bool RefillLifeInGame(const ShopItem& credit);  // Whether the player now has the lives.
};

}  // namespace Systems
