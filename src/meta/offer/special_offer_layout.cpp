/*
 * Builds the special offer's popup and its side button on the menu, and hands both to the managers
 * that drive them. SpecialOfferLayout creates the widgets and gives them to a SpecialOfferPopup,
 * which fills them in later. AddSpecialOffer then ties the button's label and the popup's timer
 * text to EventTimer's special offer.
 */
#include "economy/shop/buy_button.h"
#include "meta/menu/menu_ui.h"
#include "meta/offer/event_timer.h"
#include "meta/offer/special_offer_popup.h"
#include "meta/start/menu_starter_popup_manager.h"

namespace Systems {
namespace {

constexpr int kUnlockLevel = 16;

void SpecialOfferLayout(Object& root) {
    const auto popup = Kit::Popup(root, {.title = "Special Offer", .height = 1400, .palette = Kit::kRed});
    auto& offer = root.Add<SpecialOfferPopup>();
    // SpecialOfferPopup::Awake subscribes to this timer, so it must be set before Awake runs.
    offer.timer = root.Add<Timer>();

    Object& stage = Kit::Group(popup.paper, Place::TopBand(600, 16, 16), "Stage");
    // The rays are 900 high and would spill out of the stage; the mask cuts them off at its edge.
    stage.Add<Mask>(40);
    Kit::Backdrop(stage, Kit::kFestival);
    Kit::Rays(stage, Place::Centre({0, 30}, {900, 900}));
    Kit::Sway(Kit::Icon(stage, Place::Centre({-250, -50}, {220, 220}), "icons/gift_blue"), 5);
    Kit::Sway(Kit::Icon(stage, Place::Centre({250, -50}, {220, 220}), "icons/gift"), 5, 3.6f);
    Kit::Breathe(Kit::Icon(stage, Place::Centre({0, 30}, {440, 440}), "icons/chest_gold_open"));
    Kit::Sparkles(stage);
    Object& coins = Kit::RowOf(stage, Place::Bottom({0, 80}, {700, 120}), 14);
    Kit::Icon(coins, Place::Sized(110, 110), "icons/coin");
    offer.coinText = Kit::Label(coins, Place::Sized(0, 120), "", 96, Kit::kGolden).SingleLine();
    // The label starts with no width and no text. The fitter widens it when Start writes the
    // amount, however many digits that has.
    offer.coinText->object.Add<SizeFitter>(SizeFitter::Width);

    Image& well = Kit::Well(popup.paper, Place::Fill({24, 636, 24, 24}));
    offer.packageHolder = well.object;
    well.object.Add<Grid>(
        Cells{.size = {160, 160}, .spacing = {20, 16}, .gather = Gather::Centre, .gatherLastRow = true});
    const auto timer = Kit::TimerChip(stage, Place::TopRight({-165, -60}, {290, 62}));
    offer.timerGroup = timer.object;
    offer.timerText = timer.label;

    AddBuyButton(popup.footer, Place::Centre({0, 0}, Kit::kButtonSize), ItemType::SPECIAL_OFFER_PACK,
                 IAP_info::menu_popup);
    ClosesPopup(popup.close, root);
}

}  // namespace

void AddSpecialOffer(const MenuUi& menu) {
    BasePanel& popup = menu.AddPopup("SpecialOfferPopup", SpecialOfferLayout);
    const SideButton side = menu.AddSideButton({.name = "SpecialOffer",
                                                .art = "icons/gift_blue",
                                                .caption = "Offer",
                                                .palette = Kit::kRed,
                                                .unlockedLevel = kUnlockLevel});
    side.Opens(popup);
    Kit::Sway(*side.button.icon, 5, 1.8f);
    // The popup's timerText is read right here, so the layout must have run by the time AddPopup
    // returns. The whole EventObject is replaced, which leaves time at its default of 3 days.
    EventTimer::Instance()->specialOfferEvent = {
        .activeObject = side.object,
        .menuTimerText = side.button.label,
        .popupTimerText = popup.object.Get<SpecialOfferPopup>()->timerText};
    MenuStarterPopupManager::Instance()->specialOfferPopup = popup;
    MenuStarterPopupManager::Instance()->specialOfferUnlocker = side.unlocker;
}

}  // namespace Systems
