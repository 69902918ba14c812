/*
 * Builds the objects of the seasonal treasure's popup and its menu button, and hands the panel,
 * card and holder components the references they work with. AddSeasonalTreasure registers the
 * popup with LadderLayout as its builder, then makes the side button whose click opens it.
 * LadderLayout calls AddCard for each place and collects the cards in display order. No offer is
 * read here: the texts, sprites and visibility set now are starting values that the panel replaces
 * when it lays out a season.
 */
#include "events/seasonal_treasure/seasonal_treasure_layout.h"

#include "events/common/event_rules.h"
#include "events/seasonal_treasure/seasonal_treasure_panel.h"
#include "meta/menu/menu_ui.h"

namespace Systems {
namespace {

constexpr Vec2 kCardSize{820, 270};
// With cards 270 high, a pitch of 292 leaves a gap of 22; places 0, 1 and 2 get the vertical
// offsets -135, -427 and -719.
constexpr float kCardPitch = 292;

SeasonalTreasureContentElement& AddCard(Object& parent, int place) {
    Object& root = Kit::Group(
        parent, Place::Top({0, -kCardSize.y / 2 - kCardPitch * float(place)}, kCardSize), "TreasureCard");
    auto& card = root.Add<SeasonalTreasureContentElement>();
    Image& face = Kit::Card(root, Place::Fill());
    card.imgCard = face;
    card.openSprite = Kit::Skin("card", Kit::kGold);
    card.lockedSprite = Kit::Skin("card", Kit::kPaper);
    Kit::Well(face, Place::Left({270, 8}, {500, 200}));
    card.itemsContentParent = Kit::RowOf(face, Place::Left({270, 8}, {500, 200}), 6);

    // The card hides and shows its button through the button's parent, so the button needs this
    // group of its own. Placed directly on the face, it would take the whole face with it when the
    // tick replaces it.
    Object& area = Kit::Group(face, Place::Right({-150, 0}, {260, 130}), "ButtonArea");
    auto& button = Kit::TextButton(area, Place::Fill(), SeasonalTreasureContentElement::FREE_TEXT);
    button.object.name = "TreasureButton";
    button.label->SingleLine();
    auto& buy = button.object.Add<BuyButton>();
    buy.button = button;
    buy.priceText = button.label;
    buy.info = IAP_info::menu_popup;
    // The purchase part starts switched off, because one button serves free, advert and paid
    // offers; SetContent enables it for a paid one.
    buy.SetEnabled(false);
    button.Wire(card, &SeasonalTreasureContentElement::OnBtnBuyClicked);
    card.btnBuy = button;
    card.buyButton = buy;

    Object& tick = Kit::Group(face, Place::Right({-150, 0}, {150, 150}), "Tick");
    Kit::Icon(tick, Place::Fill(), "icons/tick");
    Kit::Sparkles(tick, Place::Fill(-40));
    tick.SetActive(false);
    card.tickObj = tick;

    Object& locked = Kit::Group(root, Place::Fill(), "Locked");
    Kit::Shape(locked, Place::Fill(), "ui/rounded", Kit::kShade);
    // On the button's corner, so that its word stays readable.
    card.lockIcon = Kit::Icon(locked, Place::Right({-30, 84}, {84, 84}), "icons/lock").object;
    // The shade and the lock icon share this group, so one SetActive call shows or hides both.
    card.objLockedImage = locked;
    return card;
}

void LadderLayout(Object& root) {
    const auto popup = Kit::Popup(root, {.title = "Treasure Trail", .height = 1560, .palette = Kit::kPurple});
    auto& panel = root.Add<SeasonalTreasurePanel>();
    Object& scenery = AddEventScenery(popup, Kit::kSea, 340);
    Kit::Rays(scenery, Place::Centre({-150, 0}, {640, 640}));
    Kit::Bob(Kit::Icon(scenery, Place::Centre({-150, -10}, {400, 400}), "seasonal_treasure/hero"), 8);
    Kit::Label(scenery, Place::TopRight({-160, -70}, {260, 60}), "Ends in", Kit::kSmallSize);
    panel.txtDuration = Kit::TimerChip(scenery, Place::TopRight({-160, -130}, {280, 64})).label;
    Kit::Label(scenery, Place::BottomRight({-160, 80}, {300, 120}), "Claim each<br>gift in turn!",
               Kit::kBodySize);

    Object& ladder = Kit::Group(popup.paper, Place::Fill({0, 400, 0, 0}), "Ladder");
    // The panel indexes this list from 0 to CARDS - 1 without checking its size, and takes the
    // order as the order on screen, so the top card must come first.
    for (int place = 0; place < SeasonalTreasurePanel::CARDS; ++place)
        panel.contentItems.push_back(AddCard(ladder, place));
    Object& complete = Kit::Group(ladder, Place::Fill(), "Complete");
    Kit::Rays(complete, Place::Centre({0, 160}, {700, 700}));
    Kit::Breathe(Kit::Icon(complete, Place::Centre({0, 160}, {360, 360}), "seasonal_treasure/icon"));
    Kit::Body(complete, Place::Centre({0, -130}, {700, 200}),
              "Every treasure of this season is yours!<br>New ones come with the next season.");
    panel.objComplete = complete;
    popup.close.Wire(panel, &SeasonalTreasurePanel::OnBtnCloseClicked);
    panel.btnClose = popup.close;
}

}  // namespace

void AddSeasonalTreasure(const MenuUi& menu) {
    BasePanel& popup = menu.AddPopup("SeasonalTreasurePopup", LadderLayout);
    const SideButton side = menu.AddSideButton({.name = "SeasonalTreasure",
                                                .art = "seasonal_treasure/icon",
                                                .side = Kit::Side::Right,
                                                .palette = Kit::kBlue,
                                                .unlockedLevel = EventUnlockLevel::kSeasonalTreasure,
                                                .tutorial = MenuStarterTutorialType::SeasonalTreasure});
    // The holder sits on the side button's own object, because it switches that object off when
    // the season is over and on again when the next one opens.
    auto& holder = side.object.Add<SeasonalTreasureHolder>();  // Hiding it closes up the column.
    holder.panel = popup;
    holder.ribbon = AddEventRibbon(side);
    side.button.Wire(holder, &SeasonalTreasureHolder::OnClicked);
}

}  // namespace Systems
