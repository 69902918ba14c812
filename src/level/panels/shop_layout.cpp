/*
 * Builds the panels that sell something during a level, or that stand on the way to the shop. Most
 * are popups in the colours of the level; the shop is a full page and the advert break a plain
 * popup. Cancel is wired wherever the player may turn back, while a purchase is reported by the
 * panel's own code and not by a button here. BuyBoosterPanel gets its content later, through
 * SetPanel.
 */
#include "economy/shop/shop_layout.h"

#include "economy/currencies/currencies_layout.h"
#include "kit/kit.h"
#include "level/panels/panel_layouts.h"
#include "level/panels/shop_panels.h"

namespace Systems {

void NotEnoughCoinLayout(Object& root) {
    const auto popup = LevelPopup(root, {.title = "Need Coins?", .height = 1020});
    auto& panel = root.Add<NotEnoughCoinPanel>();
    popup.Hero("level/art/empty_purse", 380).object.Parent()->SetAnchoredPosition({0, -250});
    popup.Message("Not enough coins.<br>Get more in the shop!", 160);

    Object& buttons = Kit::RowOf(popup.footer, Place::Fill(), 20);
    // Continue means going on without coins: it replies Back, so a panel waiting behind comes up
    // again. Shop gives no reply by itself; its handler accepts only after a purchase.
    Kit::TextButton(buttons, Place::Sized(360, 164), "Continue", Kit::kGold)
        .Wire(panel, &NotEnoughCoinPanel::Cancel);
    Kit::IconButton(buttons, Place::Sized(400, 164), "icons/coin", "Shop")
        .Wire(panel, &NotEnoughCoinPanel::OnBtnShopClicked);
    popup.close.Wire(panel, &NotEnoughCoinPanel::Cancel);
}

void InGameShopLayout(Object& root) {
    const auto page = Kit::Page(root, {.title = "Shop"});
    AddShopList(page.content, IAP_info::game_shop);
    AddWallet(page.header, Place::TopLeft({190, -86}, {260, 80}));
    // Cancel is the only reply wired on the page. Accept comes from InGameShopPanel, once the
    // popup that confirms a purchase has closed.
    page.close.Wire(root.Add<InGameShopPanel>(), &InGameShopPanel::Cancel);
}

void QuickAdBreakLayout(Object& root) {
    // Kit::Popup is called directly, so this panel has neither the difficulty's colours nor its
    // tag. It has no cross, which leaves the two buttons as the choices, and time starts again
    // only through Resume.
    const auto popup =
        Kit::Popup(root, {.title = "Quick Break", .height = 1120, .footer = 370, .closable = false});
    auto& panel = root.Add<QuickAdBreakPanel>();
    popup.Hero("level/art/cocoa", 380);
    popup.Message("Ready when you are!", 100);
    Object& buttons = Kit::ColumnOf(popup.footer, Place::Fill(), 10);
    Kit::TextButton(buttons, Place::Sized(620, 170), "Resume")
        .Wire(panel, &QuickAdBreakPanel::OnBtnResumeClicked);
    Kit::IconButton(buttons, Place::Sized(620, 150), "icons/no_ads", "Remove Ads", Kit::kPurple)
        .Wire(panel, &QuickAdBreakPanel::OnBtnRemoveAdClicked);
}

// Title, picture, amount, name and cost are placeholders, the same five that SetPanel writes, so
// it must be called before the panel can tell the player anything.
void BuyBoosterLayout(Object& root) {
    const auto popup = LevelPopup(root, {.height = 1120, .footer = 340});
    auto& panel = root.Add<BuyBoosterPanel>();
    panel.txtTitle = popup.title;
    panel.imgBooster = popup.Hero({});
    // The badge hangs on the booster's picture, so the picture has to be assigned first.
    panel.txtAmount = Kit::CornerBadge(*panel.imgBooster).label;
    panel.txtDisplayName = popup.Message("");
    Object& buttons = Kit::ColumnOf(popup.footer, Place::Fill(), 10);
    auto& buy = Kit::PriceButton(buttons, Place::Sized(620, 170), "Buy", "");
    buy.Wire(panel, &BuyBoosterPanel::DeActivate);
    panel.txtCost = buy.label;
    Kit::TextButton(buttons, Place::Sized(420, 126), "No Thanks", Kit::kGold)
        .Wire(panel, &BuyBoosterPanel::Cancel);
    popup.close.Wire(panel, &BuyBoosterPanel::Cancel);
}

void AddBoosterLayout(Object& root) {
    const auto popup = LevelPopup(root, {.title = "Add a Booster", .height = 960});
    auto& panel = root.Add<AddBoosterPanel>();
    popup.Hero("icons/gift", 320);
    popup.Message("A booster makes a hard level easier.");
    // Both ways out run Prev, since this panel is no question and has no Cancel to reply with.
    popup.MainButton("No Thanks", Kit::kGold).Wire(panel, &AddBoosterPanel::Prev);
    popup.close.Wire(panel, &AddBoosterPanel::Prev);
}

LevelPanel& OpenNotEnoughCoinPanel() {
    // The plain LevelPanel is enough here, because callers only ask it and read the reply.
    return OpenPanel("NotEnoughCoinPanel", NotEnoughCoinLayout);
}

LevelPanel& OpenInGameShop() {
    return OpenPanel("InGameShopPanel", InGameShopLayout);
}

}  // namespace Systems
