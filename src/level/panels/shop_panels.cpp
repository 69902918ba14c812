/*
 * Leads from a lack of coins to the shop and back with a reply. A purchase ends InGameShopPanel
 * with On, NotEnoughCoinPanel passes that on, and the panel that lacked the coins tries again.
 */
#include "level/panels/shop_panels.h"

#include "core/navigation/navigation_controller.h"
#include "core/panels/ui_manager.h"
#include "core/scenes/scene_ids.h"
#include "level/panels/panel_layouts.h"

namespace Systems {

// The shop opens over it, and a purchase there accepts it.
Task<> NotEnoughCoinPanel::OnBtnShopClicked() {
    // Outside a level no shop panel is opened. The menu turns to its shop page and this panel
    // cancels; in other scenes only the visit is reported.
    if (!kGameScene.IsCurrent()) {
        if (kMenuScene.IsCurrent()) {
            NavigationController::Instance()->SelectPanel(MenuPage::kShop);
            Cancel();
        }
        co_return UIManager::ShopVisitButton();
    }
    // Ask is used without stepping aside, so after a cancelled shop this panel is still there.
    const auto shop = Ask(OpenInGameShop());
    UIManager::ShopVisitButton();
    if (co_await shop == Reply::On) Accept();
}

void InGameShopPanel::Registration() {
    LevelPanel::Registration();
    // The reply waits for the result popup to close, so the player sees the outcome first. A
    // failed purchase closes the shop too, with Back.
    UIManager::Instance()->PurchaseSuccessfulPopupDeActivated.Subscribe(*this, &LevelPanel::Accept);
    UIManager::Instance()->PurchaseFailedPopupDeActivated.Subscribe(*this, &LevelPanel::Cancel);
}

void QuickAdBreakPanel::OnBtnResumeClicked() {
    UIManager::StartTime();
    DeActivate();
}

Task<> QuickAdBreakPanel::OnBtnRemoveAdClicked() {
    // WaitBehind covers Back and this line covers On, so the break returns either way and Resume
    // stays the way to restart time.
    if (co_await WaitBehind(OpenInGameShop()) == Reply::On) Activate();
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
