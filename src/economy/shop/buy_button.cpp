/*
 * Connects a button to the store: a click goes to IAPManager, and LoadPrice waits for the store
 * and then writes the price on the label. SellsItem wires an existing button to an item, and
 * AddBuyButton makes a new one that also has a price label. LoadPrice may run more than once on
 * the same button.
 */
#include "economy/shop/buy_button.h"

#include "core/record/player_data_state.h"
#include "economy/store/iap_items.h"
#include "economy/store/iap_manager.h"
#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "services/analytics/analytics_manager.h"

namespace Systems {

void BuyButton::BuyClick() {
    try {
        if (itemType != ItemType::COIN_FREE && itemType != ItemType::COIN_WATCH_AD) Clicked(itemType);
        IAPManager::Instance()->BuyPackageButtonClick(itemType);
        // This is reached only if the purchase call did not throw.
        AnalyticsManager::IAPRequested(Player().level - 1, itemType, std::string(EnumName(info)));
    } catch (const std::exception& error) {
        IAP_PopupStateManager::UpdateIAPPopupState(IAP_PurchaseState::FAILED);
        Log::Error("Exception during purchasing an item: {}", EnumName(itemType));
        Log::Error("{}", error.what());
    }
}

Task<> BuyButton::LoadPrice() {
    if (!priceText) co_return;
    if (!defaultText.empty()) SetText(defaultText);
    const auto store = IAPManager::Instance();
    co_await Until([store] { return store->IsInitialized(); });
    if (!IsEnabled()) co_return;  // The button has come to sell something else meanwhile.
    if (EnumName(itemType).empty()) {
        Log::Error("Load price ItemType argument is out of range.{}", static_cast<int>(itemType));
    }
    SetText(store->GetProductPriceFromStore(IAPItems::ProductId(itemType)));
}

void BuyButton::SetText(std::string text) {
    // The first text to be replaced is kept as the default. With the label "Get", the first price
    // stores "Get", and a later LoadPrice shows it again until the store answers.
    if (defaultText.empty()) defaultText = priceText->GetText();
    priceText->SetText(std::move(text));
}

BuyButton& SellsItem(Kit::PushButton& button, ItemType item, IAP_info info) {
    button.object.name = fmt::format("Buy_{}", EnumName(item));
    auto& buy = button.object.Add<BuyButton>();
    buy.info = info;
    buy.itemType = item;
    buy.button = button;
    button.Wire(buy, &BuyButton::BuyClick);
    return buy;
}

BuyButton& AddBuyButton(Kit::Parent parent, Place place, ItemType item, IAP_info info) {
    auto& button = Kit::TextButton(parent, place, "Get");
    BuyButton& buy = SellsItem(button, item, info);
    // SellsItem alone leaves priceText null, and LoadPrice then returns without touching the
    // label.
    buy.priceText = button.label;
    return buy;
}

}  // namespace Systems
