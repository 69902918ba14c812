/*
 * Builds the coin safe's side button and popup and writes the player's reserved coins into both.
 * AddCoinSafe makes the component first, then the button and the layout fill in its references,
 * and Refresh sets texts, bar, picture and buy button from them. Nothing here watches the coin
 * count, so Refresh has to be called after it changes. The limits come from CoinReservesData, so
 * the markers, the message and the buy button follow the same numbers.
 */
#include "economy/safe/coin_reserves_ui.h"

#include "economy/rewards/booster_view.h"
#include "economy/safe/coin_reserves_data.h"
#include "economy/shop/buy_button.h"
#include "meta/menu/menu_ui.h"

namespace Systems {
namespace {

using namespace CoinReservesData;

float ShareOfCapacity(int coins) {
    // The cast comes before the division, which in whole numbers would give 0 for anything below
    // the maximum. 10,000 of 15,000 gives about 0.67, the full safe exactly 1.
    return static_cast<float>(coins) / maxThreshold;
}

void AddMarker(Object& bar, int coins) {
    // Anchored at the share of the bar's width, so a marker stands where the fill ends at that
    // many coins.
    Object& marker = Kit::Group(bar, Place::At({ShareOfCapacity(coins), 0.5f}, {0, 0}, Vec2(0)), "Marker");
    // The marker for a full safe sits on the end of the bar: it gets no line, and its label is
    // moved 40 to the left.
    if (coins < maxThreshold) Kit::Pill(marker, Place::Sized(10, 100), Kit::kGreen.bottom);
    Kit::Body(marker, Place::Centre({coins < maxThreshold ? 0 : -40, -78}, {180, 50}), GetNumberFormat(coins),
              38);
}

void CoinSafeLayout(Object& root, CoinReservesUI& safe) {
    const auto popup = Kit::Popup(root, {.title = "Coin Safe", .height = 1400, .palette = Kit::kPurple});
    safe.safePicture = popup.Hero("economy/safe", 460);
    Kit::Sparkles(*safe.safePicture);
    safe.contentText = Kit::Label(popup.paper, Place::TopBand(110, 470), "", 96, Kit::kGolden);

    const auto bar = Kit::ProgressBar(popup.paper, Place::Top({10, -635}, {660, 76}));
    AddMarker(bar.object, minThreshold);
    AddMarker(bar.object, maxThreshold);
    Kit::Icon(bar.object, Place::Left({0, 0}, {108, 108}), "icons/coin");
    safe.fillBar = bar.fill;
    safe.infoText = popup.Message("", 220).SingleLine();

    // The layout leaves the button's state alone; UpdatePopup decides whether it can be pressed.
    safe.buyButton = AddBuyButton(popup.footer, Place::Centre({0, 0}, Kit::kButtonSize),
                                  ItemType::COIN_RESERVES, IAP_info::menu_popup)
                         .button;
    ClosesPopup(popup.close, root);
}

}  // namespace

void CoinReservesUI::UpdateEventFrame() const {
    frameText->SetText(GetNumberFormat(Player().reservedCoin));
    readyBadge->SetActive(CheckReservesBuyable());
}

void CoinReservesUI::UpdatePopup() const {
    // At 9,999 coins the button is off, and at 10,000 it is on, while the safe can go on filling
    // up to 15,000.
    const bool isBuyable = CheckReservesBuyable();
    contentText->SetText(GetNumberFormat(Player().reservedCoin));
    fillBar->fillAmount = ShareOfCapacity(Player().reservedCoin);
    safePicture->sprite = isBuyable ? "economy/safe_full" : "economy/safe";
    buyButton->SetInteractable(isBuyable);
    if (isBuyable) {
        infoText->SetText("Amazing job! Now you can buy \nthe safe or keep collecting \ncoins!");
    } else {
        // The number is put in from minThreshold, so the text cannot drift from the rule.
        infoText->SetText(
            "Beat levels and collect at least \n{0} coins in the safe to buy it \nat a great price!",
            GetNumberFormat(minThreshold));
    }
}

void AddCoinSafe(const MenuUi& menu) {
    // The component has to exist before the popup is laid out, because CoinSafeLayout stores its
    // widgets in it.
    auto& safe = menu.scene.AddChild("CoinReserves").Add<CoinReservesUI>();
    const SideButton side = menu.AddSideButton({.name = "CoinSafe",
                                                .art = "economy/safe_icon",
                                                .side = Kit::Side::Left,
                                                .unlockedLevel = unlockedLevel - 1,
                                                .tutorial = MenuStarterTutorialType::CoinReserves});
    safe.frameText = side.button.label;
    safe.readyBadge = Kit::CornerBadge(*side.button.face).object;
    side.Opens(menu.AddPopup("CoinSafePopup", [&](Object& root) { CoinSafeLayout(root, safe); }));
}

}  // namespace Systems
