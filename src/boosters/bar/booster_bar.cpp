/*
 * Opens the buy panel when a booster item asks for it, and hides the ad elements once their
 * removal has been bought. The item asked for is stored before the panel opens, so that the same
 * offer can be made again after a visit to the shop. Time is stopped for as long as an offer is
 * open, and the panel's reply decides whether it starts again.
 */
#include "boosters/bar/booster_bar.h"

#include "boosters/bar/booster_bar_item.h"
#include "boosters/buy/booster_buy_panel.h"
#include "core/common/game_constants.h"
#include "core/panels/ui_manager.h"
#include "economy/adverts/remove_ads_manager.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace Systems {

void BoosterBar::Awake() {
    BoosterBarItem::OnBuyPanelRequested.Subscribe(*this, &BoosterBar::OnBuyPanelRequested);
    RemoveAdsManager::OnAdsPurchasedChanged.Subscribe(*this, &BoosterBar::CheckRemoveAdPopups);
}

// Runs from Start as well as on the event, which covers a purchase made before this bar existed.
void BoosterBar::CheckRemoveAdPopups() {
    if (RemoveAdsManager::IsRemoveAdsPurchased()) RemoveAdsElements();
}

void BoosterBar::RemoveAdsElements() {
    for (Object* element : removeAdElements) element->SetActive(false);
}

void BoosterBar::OnBuyPanelRequested(const ShopItem& shopItem) {
    requestedShopItem = shopItem;
    ActivateBuyBoosterPanel(shopItem);
}

// The daily challenge makes its day's level the current one, so that has the difficulty in either game type.
Task<> BoosterBar::ActivateBuyBoosterPanel(ShopItem shopItem) {
    BoosterBuyPanel& panel = OpenBoosterBuyPanel(LevelData::CurrentDifficulty());
    UIManager::StopTime();
    panel.CustomStart(shopItem, GameConstants::ShopVisited_InGameBooster);
    // Bought or cancelled, the level goes on. Only Closed leaves time stopped.
    if (co_await Ask(panel) != Reply::Closed) UIManager::StartTime();
}

void BoosterBar::ActivateBuyBoosterPanelWithCurrentItem() {
    // Empty until some item has asked for the panel. It is not cleared after use, so the offer can
    // be repeated.
    if (requestedShopItem) {
        ActivateBuyBoosterPanel(*requestedShopItem);
        return;
    }
    Log::Error("No shop item requested. First you need to request a shop item");
}

Button* BoosterBar::GetBoosterButton(std::string_view boosterName) const {
    // Folding the case lets "TimeBooster" match, so the names compared below have to be in lower
    // case.
    const std::string name = ToLower(boosterName);
    if (name == "hint") return hintButton;
    if (name == "timebooster") return timeBoosterButton;
    if (name == "bomb") return bombButton;
    if (name == "magnet") return magnetButton;
    Log::Warning("Couldn't find any {} in BoosterBar", boosterName);
    return nullptr;
}

}  // namespace Systems
