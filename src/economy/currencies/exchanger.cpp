/*
 * Trades one amount in the player record for another, once the price is known to be covered.
 * BuyCustomItem takes record fields and raises an event after the trade; PurchaseCustomItem takes
 * configured key texts and turns them into such fields. Lives are bought along a path of their
 * own, which points a player short of coins to the shop.
 */
#include "economy/currencies/exchanger.h"

#include "core/common/game_constants.h"
#include "core/navigation/navigation_controller.h"
#include "core/record/data_manager.h"
#include "core/record/save_manager.h"
#include "core/scenes/scene_ids.h"
#include "economy/lives/life_manager.h"
#include "engine/base/log.h"
#include "services/analytics/analytics_manager.h"

namespace Systems {
namespace {

using DataParser::StringToPlayerDataType;

void WarnOfShortage() {
    Log::Warning("Not enough currency to buy!");
}

void PointToShop() {
    if (!kMenuScene.IsCurrent()) {
        Exchanger::rewardKey = GameConstants::ShopVisited_Retry_LifeRefill;
        return;
    }
    // This visit is reported with its source right away, so rewardKey is left as it was. The other
    // branch has no visit yet and only stores the source.
    AnalyticsManager::ShopVisited(Player().level - 1, GameConstants::ShopVisited_Menu_LifeRefill);
    NavigationController::Instance()->SelectPanel(MenuPage::kShop);
}

}  // namespace

// A balance equal to the cost is enough: 100 coins pay for 100 and leave 0.
bool Exchanger::CheckCurrencyEnough(int cost, PlayerDataType currency) {
    return DataManager::LoadFromPlayerState(currency) >= cost;
}

void Exchanger::BuyCustomItem(PlayerDataType reward, PlayerDataType currency, int rewardAmount, int cost,
                              const Callback& success, const Callback& fail) {
    // A shortage leaves the record untouched. One of the two callbacks runs, if it was given, and
    // success runs only after the trade is booked.
    if (CheckCurrencyEnough(cost, currency)) {
        ProcessExchange(reward, currency, rewardAmount, cost);
        if (success) success();
    } else {
        WarnOfShortage();
        if (fail) fail();
    }
}

// Does not look at the balance, so a direct caller has to call CheckCurrencyEnough first, as
// BuyCustomItem does.
void Exchanger::ProcessExchange(PlayerDataType reward, PlayerDataType currency, int rewardAmount, int cost) {
    DataManager::AddToPlayerState(reward, rewardAmount);
    DataManager::AddToPlayerState(currency, -cost);
    // Raised after both sides are booked. The amount is read back from the record, so subscribers
    // get the new total and not the gain: 3 owned and 2 bought give 5.
    OnExchangeCompleted(reward, DataManager::LoadFromPlayerState(reward));
}

bool Exchanger::CheckBudgetEnough(const ExpenseData& expense) {
    return CheckCurrencyEnough(expense.expense_amount, StringToPlayerDataType(expense.expense_currency));
}

void Exchanger::PurchaseCustomItem(const PurchasableItem& item, const Callback& success,
                                   const Callback& fail) {
    // Bound by the order of the struct's members, not by name: the reward comes first, then the
    // expense.
    const auto& [reward, expense] = item;
    if (CheckBudgetEnough(expense)) {
        DataManager::AddToPlayerState(StringToPlayerDataType(reward.reward_currency), reward.reward_amount);
        DataManager::AddToPlayerState(StringToPlayerDataType(expense.expense_currency),
                                      -expense.expense_amount);
        if (success) success();
    } else {
        Log::Info("Not enough budget!");
        if (fail) fail();
    }
}

bool MonoExchanger::RefillLifeInGame(const ShopItem& credit) {
    // Full lives count as success and cost nothing, so the caller can go on as after a purchase.
    if (LifeManager::CheckLivesFull()) return true;
    if (!Exchanger::CheckCurrencyEnough(credit.cost, PlayerDataType::coin)) {
        PointToShop();
        WarnOfShortage();
        return false;
    }
    // Charged first, so that the save which comes with the lives holds both sides of the trade.
    DataManager::AddToPlayerState(PlayerDataType::coin, -credit.cost);
    LifeManager::IncrementLife(credit.amount, false);
    AnalyticsManager::LoseResource(GameConstants::resourceType_coin, credit.cost,
                                   GameConstants::resourceType_life, GameConstants::itemType_continune);
    return true;
}

}  // namespace Systems
