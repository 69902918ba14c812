#include "economy/economy_layout.h"

#include "core/common/game_constants.h"
#include "core/panels/ui_manager.h"
#include "economy/adverts/ad_manager.h"
#include "economy/adverts/advert_card.h"
#include "economy/flights/flights_layout.h"
#include "economy/lives/life_manager.h"
#include "economy/lives/lives_layout.h"
#include "economy/rewards/chest_open_animation.h"
#include "economy/rewards/reward_animation_manager.h"
#include "economy/rewards/reward_animation_panel.h"
#include "meta/menu/menu_ui.h"
#include "meta/menu/play_button.h"

namespace Systems {
namespace {

void GoToShopForCoins() {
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
}

void AddMenuEconomy(const MenuUi& menu) {
    menu.play.noLifePopup = AddLives(menu.lives, menu.popups).getMoreLivesPopup;
    auto& plus = Kit::PlusButton(menu.coins.object);
    plus.object.name = "AddCoins";
    plus.Wire(menu.scene, GoToShopForCoins);

    menu.scene.AddChild("RewardAnimationManager").Add<RewardAnimationManager>();
    AddRewardClaimPanel(menu.canvas);
    AddChestOpening(menu.canvas);
    AddRewardFlights(menu.canvas, {menu.coins, menu.lives, menu.play.button->object});
}

}  // namespace Systems
