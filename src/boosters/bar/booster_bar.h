// The row of four boosters under the hole. It sells a pack of whichever has run out.
#pragma once

#include <optional>

#include "core/common/singleton.h"
#include "core/record/shop_item.h"
#include "engine/ui/button.h"

namespace Systems {

class BoosterBar : public MonoSingleton<BoosterBar> {
public:
    Ref<Button> hintButton, magnetButton, timeBoosterButton, bombButton;
    std::vector<Ref<Object>> removeAdElements;
    std::optional<ShopItem> requestedShopItem;  // Offered again after a purchase in the shop.

    void RemoveAdsElements();
    // The level stands still while the offer is open.
    Task<> ActivateBuyBoosterPanel(ShopItem shopItem);
    void ActivateBuyBoosterPanelWithCurrentItem();
    Button* GetBoosterButton(std::string_view boosterName) const;  // Null for an unknown name.

private:
    void Awake() override;
    void Start() override { CheckRemoveAdPopups(); }
    void CheckRemoveAdPopups();
    void OnBuyPanelRequested(const ShopItem& shopItem);
};

void AddBoosterBar(Object& screen);

}  // namespace Systems
