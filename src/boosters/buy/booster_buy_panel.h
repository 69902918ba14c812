// Offers one pack of a booster for coins. It is accepted once bought, or once the player has been to the shop
// for the coins, and cancelled when closed.
#pragma once

#include "core/record/shop_item.h"
#include "level/panels/level_panel.h"

namespace Systems {

class BoosterBuyPanel : public LevelPanel {
public:
    Ref<Text> itemHeaderText;
    Ref<Image> itemImage;
    Ref<Text> itemAmountText;
    Ref<Text> itemDescriptionText;
    Ref<Text> itemCostText;

    // The event key is reported as the source of a visit to the shop that follows.
    void CustomStart(const ShopItem& item, std::string eventKey);

    void OnBtnBuyClicked();
    void OnBtnCloseClicked() { Cancel(); }

private:
    void Setup();
    void BuyBooster();
    void OnPurchaseSuccessful();
    Task<> OnPurchaseFailed();

    ShopItem _shopItem;
    std::string _eventKey;
};

BoosterBuyPanel& OpenBoosterBuyPanel(LevelDifficulty difficulty);

}  // namespace Systems
