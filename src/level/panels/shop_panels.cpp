#include "level/panels/shop_panels.h"

#include "core/navigation/navigation_controller.h"
#include "core/panels/ui_manager.h"
#include "core/scenes/scene_ids.h"
#include "level/panels/panel_layouts.h"

namespace Systems {

void NotEnoughCoinPanel::OnBtnShopClicked() {
    if (kGameScene.IsCurrent()) {
        BasePanel& shop = OpenInGameShop();
        shop.PrevAction = [self = Ref(*this)] {
            if (self) self->Activate();
        };
        shop.NextAction = [self = Ref(*this)] {
            if (self) self->Accept();
        };
    } else if (kMenuScene.IsCurrent()) {
        NavigationController::Instance()->SelectPanel(MenuPage::kShop);
        Cancel();
    }
    UIManager::ShopVisitButton();
}

void InGameShopPanel::Registration() {
    LevelPanel::Registration();
    UIManager::Instance()->PurchaseSuccessfulPopupDeActivated.Subscribe(*this, &LevelPanel::Accept);
    UIManager::Instance()->PurchaseFailedPopupDeActivated.Subscribe(*this, &LevelPanel::Cancel);
}

void QuickAdBreakPanel::OnBtnResumeClicked() {
    UIManager::StartTime();
    DeActivate();
}

void QuickAdBreakPanel::OnBtnRemoveAdClicked() {
    BasePanel& shop = OpenInGameShop();
    WaitBehind(shop);
    shop.NextAction = shop.PrevAction;
}

void BuyBoosterPanel::SetPanel(std::string name, std::string displayName, Sprite icon, int amount,
                               int cost) const {
    txtTitle->SetText(std::move(name));
    txtDisplayName->SetText(std::move(displayName));
    imgBooster->sprite = icon;
    txtAmount->SetNumber(amount);
    txtCost->SetNumber(cost);
}

}  // namespace Systems
