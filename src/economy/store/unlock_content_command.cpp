/*
 * Turns a product id into changes to the player's record, and shows them in a separate step.
 * Execute picks the grant by item type; coins and packs go through Credit, which also notes what
 * it added, and Present plays the reward from those notes. GrantAndSave saves between the two.
 */
#include "economy/store/unlock_content_command.h"

#include "core/record/data_manager.h"
#include "economy/adverts/remove_ads_manager.h"
#include "economy/rewards/reward_animation_manager.h"
#include "economy/safe/coin_reserves_data.h"
#include "economy/safe/coin_reserves_ui.h"
#include "economy/store/iap_items.h"
#include "engine/base/log.h"
#include "events/seasonal_pass/seasonal_pass_manager.h"
#include "events/seasonal_treasure/seasonal_treasure_manager.h"

namespace Systems {
namespace {

using enum ItemType;

PackContents Coins(int amount) {
    return {{PlayerDataType::coin, amount}};
}

void RemoveAds() {
    if (RemoveAdsManager::IsRemoveAdsPurchased()) Log::Info("You already purchased Remove Ads package.");
    RemoveAdsManager::SetRemoveAdsPurchased(true);
}

// Without a manager nothing can be activated; the false passes through Execute to GrantAndSave,
// which takes back its transaction note, and the purchase stays pending.
bool GrantSeasonalPass() {
    const auto pass = SeasonalPassManager::Instance();
    if (!pass) return false;
    pass->ActivateSpeicalItems();
    return true;
}

bool GrantSeasonalTreasure() {
    const auto treasure = SeasonalTreasureManager::Instance();
    return treasure && treasure->ReceiveIAPRewards();
}

}  // namespace

bool UnlockContentCommand::Execute() {
    const std::optional<ItemType> item = IAPItems::ItemOf(productID);
    if (!item) {
        Log::Warning("Product ID is not in the ItemType!");
        return false;
    }
    if (item == SEASONAL_PASS) return GrantSeasonalPass();
    // Relies on the enum's order: a type placed after SEASONAL_TREASURE_1 is granted as a
    // treasure. The coin range below relies on it too.
    if (item >= SEASONAL_TREASURE_1) return GrantSeasonalTreasure();

    if (item == NO_ADS) {
        RemoveAds();
    } else if (item == DOUBLE_PACK) {
        // The lookup throws before anything changes, so a pack without configured coins does not
        // remove the ads either.
        Credit(Coins(ShopPackageItems::doublePack.at(DOUBLE_PACK)));
        RemoveAds();
    } else if (item == COIN_RESERVES) {
        // The reserve is read before it is reset; the other way round, the player would be
        // credited with what the reset leaves.
        Credit(Coins(Player().reservedCoin));
        CoinReservesData::ResetReservedCoinAmountAfterPurchase();
    } else if (item >= COIN_1 && item <= COIN_6) {
        Credit(Coins(ShopPackageItems::coinItems.at(*item)));
    } else {
        Credit(ShopPackageItems::packageItems.at(*item));
        Log::Info("Purchased items are set to user's player state.");
    }
    return true;
}

void UnlockContentCommand::Credit(const PackContents& contents) {
    for (const auto& [type, amount] : contents) {
        // An empty coin reserve is thus still a successful grant, but it leaves no note, and
        // Present shows no reward for it.
        if (amount <= 0) continue;
        RewardAnimationManager::HoldCoinCounter();
        DataManager::AddToPlayerState(type, amount);
        _credited[type] = amount;
    }
}

void UnlockContentCommand::Present() const {
    if (!_credited.empty()) RewardAnimationManager::ShowShopGrant(_credited, ShopClaim::AfterSuccessPopup);
    if (const auto safe = CoinReservesUI::Instance()) safe->Refresh();
}

}  // namespace Systems
