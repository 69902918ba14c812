/*
 * Assembles the economy in two steps: managers and purchase screens go under the systems object,
 * while counters, shop page, offers and reward effects are built into the menu. The menu step
 * takes the parts it extends from MenuUi and hands some of them on, so the counters and the play
 * button must exist before it runs.
 */
#include "economy/economy_layout.h"

#include "core/common/game_constants.h"
#include "core/panels/ui_manager.h"
#include "economy/adverts/ad_manager.h"
#include "economy/adverts/advert_card.h"
#include "economy/collection/collection_page.h"
#include "economy/daily_gift/daily_reward_manager.h"
#include "economy/flights/flights_layout.h"
#include "economy/lives/life_manager.h"
#include "economy/lives/lives_layout.h"
#include "economy/rewards/chest_open_animation.h"
#include "economy/rewards/reward_animation_manager.h"
#include "economy/rewards/reward_animation_panel.h"
#include "economy/safe/coin_reserves_ui.h"
#include "economy/shop/shop_layout.h"
#include "economy/store/iap_manager.h"
#include "economy/store/purchase_screens.h"
#include "meta/menu/menu_ui.h"
#include "meta/menu/play_button.h"

namespace Systems {
namespace {

void GoToShopForCoins() {
    // The reason for the visit is reported before the page changes, so it is already given when
    // the shop is selected.
    UIManager::ShopVisitButton(GameConstants::ShopVisited_Menu_CoinBuy);
    NavigationController::Instance()->SelectPanel(MenuPage::kShop);
}

}  // namespace

void AddEconomySystems(Object& systems) {
    Object& economy = systems.AddChild("Economy");
    economy.Add<LifeManager>();
    economy.Add<AdManager>();
    economy.Add<AdsWarningManager>();
    economy.Add<AdvertCardPresenter>();
    economy.Add<IAPManager>();
    AddPurchaseScreens(economy);
}

void AddMenuEconomy(const MenuUi& menu) {
    // The lives part builds the popup that the play button needs when no life is left, so its
    // result is stored there.
    menu.play.noLifePopup = AddLives(menu.lives, menu.popups).getMoreLivesPopup;
    auto& plus = Kit::PlusButton(menu.coins.object);
    plus.object.name = "AddCoins";
    plus.Wire(menu.scene, GoToShopForCoins);

    AddShopPage(menu);
    AddDailyGift(menu);
    AddGemChallenge(menu);
    AddCoinSafe(menu);
    AddNoAdsOffer(menu);

    menu.scene.AddChild("RewardAnimationManager").Add<RewardAnimationManager>();
    AddRewardClaimPanel(menu.canvas);
    AddChestOpening(menu.canvas);
    // The flights aim at the same counters and play button that the player sees, so these are
    // passed on rather than built anew.
    AddRewardFlights(menu.canvas, {menu.coins, menu.lives, menu.play.button->object});
}

}  // namespace Systems
