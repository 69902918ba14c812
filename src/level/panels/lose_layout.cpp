/*
 * Builds the panels for a lost level: the offer of more time, the failure itself and the offer of
 * lives. A layout draws the popup, adds the panel component to its root, hands it the texts and
 * images it will write to, and wires the buttons to its methods. The Open functions pass these
 * layouts to OpenPanel, which puts the result on the canvas. Numbers that change are left to the
 * component, so the layouts hold looks and wiring but no prices or times.
 */
#include "core/record/player_data_state.h"
#include "economy/adverts/reward_manager.h"
#include "economy/currencies/currencies_layout.h"
#include "economy/lives/lives_layout.h"
#include "kit/kit.h"
#include "level/panels/extra_time_panel.h"
#include "level/panels/lose_panels.h"
#include "level/panels/panel_layouts.h"

namespace Systems {
namespace {

const Place kWalletPlace = Place::TopLeft({200, -80}, {260, 80});

// Draws the time, a plus sign and a booster in one row. The time label starts empty; the panel
// gets references to it and to the booster's parts, because their content depends on the offer
// being made.
void AddOffer(const Kit::PopupParts& popup, ExtraTimePanel& panel) {
    Object& offer = Kit::RowOf(popup.paper, Place::TopBand(420, 56), 30);
    Object& time = Kit::Group(offer, Place::Sized(400, 420));
    Kit::Rays(time, Place::Sized(560, 560));
    Kit::Sway(Kit::Icon(time, Place::Fill({0, 0, 0, 40}), "level/art/alarm_clock"), 5, 0.5f);
    panel.txtTime =
        Kit::Label(time, Place::BottomBand(110, -16, -20), "", 92, Kit::Outlined(Kit::kGreen)).SingleLine();

    const auto booster = Kit::Reward(offer, Place::Sized(250, 250));
    Kit::Label(booster.object, Place::Left({-24, 0}, {90, 110}), "+", 96, Kit::kGolden);
    panel.boosterReward = booster.object;
    panel.imgBooster = booster.icon;
    panel.txtBoosterAmount = booster.label;
}

// The price labels are created empty and kept in the panel, which has to fill them before the
// player can read a cost.
void ExtraTimeLayout(Object& root) {
    const auto popup = LevelPopup(root, {.title = "Out of Time!", .height = 1160, .footer = 340});
    AddPeepingNubo(popup, "scared_tremble");
    AddWallet(root, kWalletPlace);
    auto& panel = root.Add<ExtraTimePanel>();
    AddOffer(popup, panel);
    popup.Message("Add time and keep playing!", 100);

    Object& buttons = Kit::ColumnOf(popup.footer, Place::Fill(), 10);
    auto& buy = Kit::PriceButton(buttons, Place::Sized(680, 176), "Play On", "");
    buy.object.name = "Play On";
    buy.Wire(panel, &ExtraTimePanel::OnBtnBuyClicked);
    panel.txtCostCoin = buy.label;

    Object& others = Kit::RowOf(buttons, Place::Sized(760, 126));
    auto& advert = Kit::AdvertButton(others, Place::Sized(360, 126), "");
    advert.Wire(panel, [] { RewardManager::ExtraTimeAdButton(); });
    panel.btnAd = advert.object;
    panel.txtCostAd = advert.label;
    auto& giveUp = Kit::TextButton(others, Place::Sized(360, 126), "Give Up", Kit::kGold);
    giveUp.Wire(panel, &ExtraTimePanel::OnBtnGiveUpClicked);
    // Closing the popup runs the same handler as Give Up, so the cross is no way to skip what
    // giving up entails.
    popup.close.Wire(panel, &ExtraTimePanel::OnBtnGiveUpClicked);

    // The bar is a child of the advert button and so moves and hides with it. The timer is given
    // both neighbours in the row, the advert button and Give Up.
    const auto bar = Kit::ProgressBar(advert, Place::BottomBand(26, -14, 30));
    panel.barTimer = bar.object.Add<BarTimer>();
    panel.barTimer->fillImage = bar.fill;
    panel.barTimer->prevButton = advert.object;
    panel.barTimer->nextButton = giveUp.object;
}

}  // namespace

void FailPanelLayout(Object& root) {
    const auto popup = LevelPopup(root, {.title = "Level Failed", .height = 1000});
    AddPeepingNubo(popup, "sad_cry");
    auto& panel = root.Add<FailPanel>();
    // The picture's parent is moved, not the picture, so that whatever else the hero holds moves
    // along with it.
    popup.Hero("icons/heart_broken", 400).object.Parent()->SetAnchoredPosition({0, -260});
    popup.Message("Don't give up. You can do it!", 110);
    popup.MainButton("Try Again").Wire(panel, &FailPanel::OnBtnTryAgainClicked);
    // There is no Back reply here: a failed level cannot be returned to, so the cross leads to the
    // menu.
    popup.close.Wire(panel, FailPanel::BackToHome);
}

// GetMoreLivesPanel writes through these four texts whenever it is enabled, so each has to be set
// by then.
void GetMoreLivesLayout(Object& root) {
    const auto popup = LevelPopup(root, kLivesOfferLook);
    AddWallet(root, kWalletPlace);
    auto& panel = root.Add<GetMoreLivesPanel>();
    const LivesOfferParts offer = FillLivesOffer(popup);
    panel.txtTotalLives = offer.lives;
    panel.txtTimeLeftToWinLife = offer.timeLeft;
    panel.txtRefillCost = offer.refill.label;
    panel.txtExtraLivesCount = offer.extraLives;
    offer.refill.Wire(panel, &GetMoreLivesPanel::OnBtnRefillClicked);
    offer.extraLife.Wire(panel, &GetMoreLivesPanel::OnBtnExtraLivesClicked);
    // This is decided once, when the panel is built. The click handler checks the count again
    // before it spends a life.
    offer.extraLife.SetInteractable(Player().extraLife > 0);
    popup.close.Wire(panel, &GetMoreLivesPanel::Cancel);
}

LevelPanel& OpenExtraTimePanel() {
    return OpenPanel("ExtraTimePanel", ExtraTimeLayout);
}

LevelPanel& OpenFailPanel() {
    return OpenPanel("FailPanel", FailPanelLayout);
}

LevelPanel& OpenGetMoreLivesPanel() {
    return OpenPanel("GetMoreLivesPanel", GetMoreLivesLayout);
}

}  // namespace Systems
