// A button that shows an item's price and starts its purchase.
#pragma once

#include <string>

#include "economy/shop/shop_package_items.h"
#include "engine/text/text.h"
#include "kit/buttons.h"

namespace Systems {

// Where a buy button sits. The names are reported as they stand.
enum class IAP_info { menu_popup, menu_shop, game_popup, game_shop };

class BuyButton : public Component {
public:
    static inline Event<ItemType> Clicked;  // For store products only.

    IAP_info info = IAP_info::menu_shop;
    ItemType itemType = ItemType::STARTER_PACK;
    Ref<Kit::PushButton> button;
    Ref<Text> priceText;      // Null for a button that shows no price.
    std::string defaultText;  // Shown until the store answers.

    void BuyClick();
    // Call it again after changing the item.
    Task<> LoadPrice();
    void SetText(std::string text);
    void SetDefaultText(std::string text) { defaultText = std::move(text); }

    void Start() override { LoadPrice(); }
};

// Makes a button buy the item. Its object is named after it: "Buy_COIN_1".
BuyButton& SellsItem(Kit::PushButton& button, ItemType item, IAP_info info);
// A green button with the store's price.
BuyButton& AddBuyButton(Kit::Parent parent, Place place, ItemType item, IAP_info info);

}  // namespace Systems
