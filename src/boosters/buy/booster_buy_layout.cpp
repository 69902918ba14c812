/*
 * Builds the buy panel as a level popup and gives its image and texts to BoosterBuyPanel. Texts
 * that depend on the item start empty, so whoever opens the panel has to call CustomStart next.
 */
#include "boosters/buy/booster_buy_panel.h"
#include "economy/currencies/currencies_layout.h"
#include "kit/kit.h"

namespace Systems {
namespace {

void BoosterBuyLayout(Object& root, LevelDifficulty difficulty) {
    const auto popup = LevelPopup(root, {.height = 1080}, difficulty);
    auto& panel = root.Add<BoosterBuyPanel>();
    panel.itemHeaderText = popup.title;
    panel.itemImage = popup.Hero({}, 400);
    // The image's parent is what gets moved, so the sparkles and the amount, which hang on it,
    // stay with the picture.
    Object& hero = *panel.itemImage->object.Parent();
    hero.SetAnchoredPosition({0, -270});
    Kit::Sparkles(hero);
    panel.itemAmountText = Kit::Label(hero, Place::BottomRight({-10, 50}, {240, 140}), "", 120, Kit::kGolden);
    panel.itemDescriptionText = popup.Message("");

    auto& buy = Kit::PriceButton(popup.footer, Place::Sized(580, 170), "Buy", "");
    buy.object.name = "Buy";
    panel.itemCostText = buy.label;
    buy.Wire(panel, &BoosterBuyPanel::OnBtnBuyClicked);
    popup.close.Wire(panel, &BoosterBuyPanel::OnBtnCloseClicked);
    AddWallet(popup.behind, Place::Top({0, 170}, {300, 84}));
}

}  // namespace

BoosterBuyPanel& OpenBoosterBuyPanel(LevelDifficulty difficulty) {
    // The difficulty is captured by reference, so the layout has to run before this call returns.
    return OpenPanel<BoosterBuyPanel>("BoosterBuyPanel",
                                      [&](Object& root) { BoosterBuyLayout(root, difficulty); });
}

}  // namespace Systems
