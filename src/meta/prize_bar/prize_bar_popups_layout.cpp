/*
 * Builds the object trees of the two popups and of a ladder cell, and hands their parts to the
 * components' fields. No season data is read here: the season's texts and pictures stay empty or
 * at a default until OnEnable or BindData fills them. The cell's layout is stored as a template,
 * which the ladder popup instantiates for each step.
 */
#include "meta/prize_bar/prize_bar_layout.h"
#include "meta/prize_bar/prize_bar_popups.h"

namespace Systems {
namespace {

constexpr float kCellHeight = 170;
// The scroll column and the linking lines both use this, so the lines still meet when it changes.
constexpr float kCellSpacing = 16;

// Gives back the picture and not its masked window, because the popups swap the picture's sprite.
Image& AddScenery(Object& paper, float height) {
    Object& window = Kit::Group(paper, Place::TopBand(height, 16, 16), "Scenery");
    window.Add<Mask>(40);
    return window.AddChild("Picture", Place::Fill()).Add<Image>("seasons/hills_green", Image::Fit::Cover);
}

void CellLayout(Object& root) {
    root.SetPlace(Place::Sized(750, kCellHeight));
    auto& cell = root.Add<PrizeBarPopupCell>();
    cell.button = root.Add<Button>();
    constexpr float kStep = kCellHeight + kCellSpacing;
    // kStep is 170 + 16 = 186. The line is 186 long and centred 93 below the cell's middle, so it
    // runs from this step's number to the one below.
    cell.cellLinker = Kit::Pill(root, Place::Left({62, -kStep / 2}, {26, kStep}), Kit::kPaper.edge).object;
    cell.lockedProgressionFrame = Kit::Skin("round", Kit::kPurple);
    cell.claimedProgressionFrame = Kit::Skin("round", Kit::kGreen);
    cell.progressionFrame = Kit::Shape(root, Place::Left({62, 0}, {112, 112}), cell.lockedProgressionFrame);
    cell.progressionText = Kit::Label(*cell.progressionFrame, Place::Fill({10, 10, 10, 22}), "", 50);

    // The number's frame ends at 62 + 112 / 2 = 118, so an inset of 140 leaves a gap of 22 before
    // the card.
    Image& card = Kit::Card(root, Place::Fill({140, 0, 0, 0}));
    cell.highlight = Kit::Card(card, Place::Fill(), Kit::kGold).object;
    Kit::Sparkles(*cell.highlight);
    cell.costImage = Kit::Icon(card, Place::Left({84, 6}, {96, 96}));
    cell.costText = Kit::Body(card, Place::Left({215, 6}, {140, 80}), "", 56).Align(TextAlign::Left);
    Kit::Icon(card, Place::Centre({30, 6}, {54, 54}), Kit::Glyph("right")).color =
        Kit::kBrown.WithAlpha(0.4f);
    const Place prizePlace = Place::Right({-140, 10}, {124, 124});
    cell.prize = AddPrizeView(card, prizePlace);
    // The tick shares the prize's place, and BindData shows one or the other.
    cell.cellTick = Kit::Icon(card, prizePlace, "icons/tick").object;
    cell.lockObject = Kit::Icon(card, Place::TopRight({-30, -34}, {72, 72}), "icons/lock").object;
}

}  // namespace

void PrizeBarPopupLayout(Object& root) {
    const auto popup = Kit::Popup(root, {.height = 1600, .width = 940, .footer = 0, .palette = Kit::kPurple});
    auto& ladder = root.Add<PrizeBarPopupBase>();
    ladder.titleText = popup.title;
    ladder.background = AddScenery(popup.paper, 310);
    ladder.timeText = Kit::TimerChip(popup.paper, Place::Top({10, -86}, {270, 64})).label;
    const SeasonBarParts parts = AddSeasonBar(popup.paper, Place::Top({0, -215}, {610, 84}));
    ladder.costImage = parts.cost;
    ladder.fillImage = parts.bar.fill;
    ladder.fillText = parts.bar.label;
    ladder.rewardObj = AddPrizeView(parts.prizeHolder, Place::Sized(140, 140));
    // The list starts 334 down to clear the scenery, which is 310 high, so change the two
    // together.
    ladder.scrollRect = Kit::ScrollColumn(popup.paper, Place::Fill({10, 334, 10, 12}), kCellSpacing).view;
    ladder.cell = {"Step", CellLayout};
    ClosesPopup(popup.close, root);
}

void SeasonPanelLayout(Object& root) {
    const auto popup = Kit::Popup(root, {.height = 1240, .width = 940, .palette = Kit::kPurple});
    auto& panel = root.Add<PrizeBarSeasonChangePanel>();
    panel.headerText = popup.title;
    panel.background = AddScenery(popup.paper, 580);
    // Rays and sparkles hang on the background and not under Props, because OnEnable gives the
    // season's object to every image below Props.
    Kit::Rays(*panel.background, Place::Sized(760, 760), kWhite);
    Kit::Sparkles(*panel.background);

    Object& props = Kit::Group(*panel.background, Place::Fill(), "Props");
    Kit::Sway(Kit::Icon(props, Place::Centre({-280, -110}, {170, 170})), 12, 2.6f);
    Kit::Sway(Kit::Icon(props, Place::Centre({280, -90}, {190, 190})), 12, 3.4f);
    Kit::Bob(Kit::Icon(props, Place::Centre({0, 10}, {380, 380})), 16);
    panel.propTransform = props;

    // The timer and the lock counter share one place, so OnEnable shows just one of them.
    const Place chip = Place::Top({12, -596}, {300, 76});
    const auto timer = Kit::TimerChip(popup.paper, chip);
    const auto locked = Kit::Counter(popup.paper, chip, "icons/lock");
    panel.timerGroup = timer.object;
    panel.timerText = timer.label;
    panel.lockedGroup = locked.object;
    panel.levelText = locked.label;
    panel.bodyText = popup.Message("");
    popup.MainButton("Continue").Wire(panel, &PrizeBarSeasonChangePanel::Close);
    popup.close.Wire(panel, &PrizeBarSeasonChangePanel::Close);
}

}  // namespace Systems
