/*
 * Sells one pack of a booster for coins. CustomStart stores the item and fills the view, a tap on
 * the buy button goes to Exchanger, and one of two callbacks takes it from there. Success records
 * the coins spent and accepts, while failure offers coins and turns the reply to that into this
 * panel's own.
 */
#include "boosters/buy/booster_buy_panel.h"

#include "boosters/bar/booster_bar.h"
#include "core/common/game_constants.h"
#include "core/sound/sound_manager.h"
#include "economy/currencies/exchanger.h"
#include "engine/base/strings.h"
#include "level/panels/panel_layouts.h"
#include "services/analytics/analytics_manager.h"

namespace Systems {

void BoosterBuyPanel::CustomStart(const ShopItem& item, std::string eventKey) {
    _shopItem = item;
    _eventKey = std::move(eventKey);
    Setup();
}

void BoosterBuyPanel::Setup() {
    itemHeaderText->SetText(ToUpper(_shopItem.headerName));
    itemImage->sprite = _shopItem.icon;
    itemAmountText->SetText("x{0}", _shopItem.amount);
    itemCostText->SetNumber(_shopItem.cost);
    itemDescriptionText->SetText(_shopItem.description);
}

void BoosterBuyPanel::OnBtnBuyClicked() {
    BuyBooster();
}

void BoosterBuyPanel::BuyBooster() {
    // The key is shared by all users of Exchanger, so it is set again before each purchase made
    // here.
    Exchanger::rewardKey = _eventKey;
    // Both callbacks use this panel, so it has to exist until one of them has run.
    Exchanger::BuyCustomItem(
        DataParser::StringToPlayerDataType(_shopItem.key), PlayerDataType::coin, _shopItem.amount,
        _shopItem.cost, [this] { OnPurchaseSuccessful(); }, [this] { OnPurchaseFailed(); });
}

void BoosterBuyPanel::OnPurchaseSuccessful() {
    AnalyticsManager::LoseResource(GameConstants::resourceType_coin, _shopItem.cost, _shopItem.key,
                                   GameConstants::itemType_booster);
    SoundManager::PlaySound("purchase", 0.4f);
    Accept();
}

// It waits hidden behind the offer of coins, and its asker hears how that went.
Task<> BoosterBuyPanel::OnPurchaseFailed() {
    // Hidden but kept, because the code after the wait still works on this panel.
    StepAside();
    switch (co_await Ask(OpenNotEnoughCoinPanel())) {
        case Reply::Back: co_return Cancel();
        case Reply::Closed: co_return DeActivate();
        case Reply::On: break;
    }
    // Accept comes before the new offer: the bar starts time again on this reply and stops it for
    // the next panel, and the stop has to come last.
    Accept();
    // Back from the shop with coins, the player gets the same offer again.
    if (_eventKey == GameConstants::ShopVisited_InGameBooster)
        BoosterBar::Instance()->ActivateBuyBoosterPanelWithCurrentItem();
}

}  // namespace Systems
