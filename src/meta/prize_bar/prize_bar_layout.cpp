/*
 * Builds the prize bar at the top of the menu, with its lock, timer, prize view, centre panel,
 * fly-in and popups, and wires them to PrizeBar and PrizeBarAnimations. AddPrizeBar leads, and its
 * order matters: the helpers read fields of the bar that earlier lines have set. AddSeasonBar
 * makes just the track, the object's picture and an empty prize holder, so it can serve outside
 * the menu's bar too.
 */
#include "meta/prize_bar/prize_bar_layout.h"

#include "engine/ui/canvas.h"
#include "meta/prize_bar/prize_bar.h"
#include "meta/prize_bar/prize_bar_animations.h"
#include "meta/prize_bar/prize_bar_popups.h"
#include "meta/start/menu_start_layout.h"
#include "meta/start/menu_starter_popup_manager.h"

namespace Systems {
namespace {

constexpr int kUnlockLevel = 6;  // The first seasonal objects lie in the level after it.
constexpr Vec2 kPrizeSize{132, 132};

void AddLock(PrizeBar& bar, Object& track) {
    Object& lock = Kit::Group(track, Place::Fill(), "Lock");
    Kit::Pill(lock, Place::Fill(4), Kit::kNavy.edge);
    Kit::Icon(lock, Place::Centre({-120, 8}, {96, 96}), "icons/lock");
    bar.unlockLevelText = Kit::Label(lock, Place::Centre({40, 2}, {230, 64}), "").SingleLine();
    bar.lockWithChain = lock;
    // The lock takes the cost picture's place among the siblings and pushes it one further, so the
    // lock covers the fill and its label while the picture stays on top. This needs costImage to
    // be set already and to share the lock's parent.
    lock.SetSiblingIndex(bar.costImage->object.SiblingIndex());
}

void AddCentrePanel(const MenuUi& menu, Object& prize) {
    auto& flights = menu.scene.AddChild("PrizeBarAnimations").Add<PrizeBarAnimations>();
    Object& panel = menu.overlays.AddChild("PrizePanel");
    panel.SetActive(false);
    // The panel's canvas ranks ten above the blocker's order, so the panel stands over the menu.
    panel.Add<Canvas>(kMenuBlockerOrder + 10);
    Kit::Overlay(panel, "Prize Earned!", Kit::kPurple);

    Object& centre = Kit::Group(panel, Place::Sized(700, 700), "Shine");
    // Hidden until the prize arrives: this group is both the end of the path and the burst shown
    // there.
    centre.SetActive(false);
    Kit::Rays(centre, Place::Fill(-180));
    Kit::Sparkles(centre);
    Kit::StarBurst(centre);

    Kit::PushButton& tap = Kit::TapAnywhere(panel, "Tap to collect");
    tap.Wire(flights, &PrizeBarAnimations::AnimateSwitchPrize);
    // The words breathe, so what grows is a group around them.
    flights.panelTextTransform = Kit::Group(tap, Place::Centre({0, -480}, {900, 90}), "Hint");
    tap.label->object.SetParent(*flights.panelTextTransform);
    // The label gets a new place after changing parents, so that it fills the hint group, whose
    // scale AnimatePrizeToCenter grows from 0.
    tap.label->object.SetPlace(Place::Fill());

    flights.prize = prize;
    // Taken while the prize is still on the bar, since the flights move it to the panel and back.
    flights.prizeHolder = prize.Parent();
    // The path runs from the holder over a bend without size to the centre. Its first point must
    // be where the prize already stands, because Follow drops it; the way back uses the same
    // points reversed.
    flights.pathTransforms = {prize.Parent(), panel.AddChild("Bend", Place::Centre({320, 300}, {0, 0})),
                              centre};
    flights.prizeParticle = centre;
    flights.panel = panel;
    flights.panelButton = tap;
}

}  // namespace

SeasonBarParts AddSeasonBar(Kit::Parent parent, Place place) {
    const Kit::BarParts bar = Kit::ProgressBar(parent, place);
    Image& cost = Kit::Icon(bar.object, Place::Left({-6, 4}, {128, 128}));
    Kit::Sway(cost, 6);
    return {bar, cost, Kit::Group(bar.object, Place::Right({6, 6}, kPrizeSize), "PrizeHolder")};
}

void AddPrizeBar(const MenuUi& menu) {
    auto& button = Kit::BareButton(menu.top, Place::Top({0, -222}, {780, 110}), "PrizeBar");
    // The bar finds its season before the gate asks for it, and is set up before its fill.
    auto& bar = button.object.Add<PrizeBar>();
    bar.prizebarEventUnlocker = button.object.Add<EventUnlocker>(kUnlockLevel, UnlockedEventType::PrizeBar);
    button.Wire(bar, &PrizeBar::OpenPopup);
    bar.eventsTransform = menu.events;
    // The distance by which DoActivate shrinks and shifts the events below while the bar is shown.
    bar.eventsOffsetY = 135;

    const auto timer = Kit::TimerChip(*button.face, Place::Centre({10, -66}, {240, 56}));
    bar.timerGroup = timer.object;
    bar.timerText = timer.label;
    const SeasonBarParts parts = AddSeasonBar(*button.face, Place::Sized(720, 78));
    bar.costImage = parts.cost;
    bar.fillImage = parts.bar.fill;
    bar.fillText = parts.bar.label;
    bar.reward = AddPrizeView(parts.prizeHolder, Place::Centre({0, 0}, kPrizeSize));
    bar.fillUpdater = button.object.Add<AnimationFillUpdater>(AnimationType::SeasonalObject, parts.bar.fill,
                                                              parts.bar.label);
    // Both helpers depend on the lines above: AddLock reads costImage, and AddCentrePanel needs
    // the prize view to be in its holder.
    AddLock(bar, parts.bar.object);
    AddCentrePanel(menu, bar.reward->object);

    auto& flyIn = AddPathFlyIn(menu, AnimationType::SeasonalObject, {}, parts.cost.object);
    // The fly-in and the bar share one updater, so there is a single fill whose end calls
    // UpdatePrizeBar.
    flyIn.fillUpdater = bar.fillUpdater;
    bar.animationImage = flyIn.image;
    bar.animationText = flyIn.text;

    bar.prizeBarChallengePopup = menu.AddPopup("PrizeBarPopup", PrizeBarPopupLayout);
    bar.seasonChangePopup = menu.AddPopup("SeasonPanel", SeasonPanelLayout);
    // This relies on SeasonPanelLayout having put a PrizeBarSeasonChangePanel on the popup's root
    // by the time AddPopup returns. The panel is given the challenge popup, so that one is made
    // first.
    auto& panel = *bar.seasonChangePopup->object.Get<PrizeBarSeasonChangePanel>();
    panel.prizeBarEventUnlocker = bar.prizebarEventUnlocker;
    panel.prizeBarPopup = bar.prizeBarChallengePopup;
    // The season change popup also serves as the bar's tutorial.
    MenuStarterPopupManager::Instance()->prizeBarTutorialPopup = bar.seasonChangePopup;
    MenuStarterPopupManager::Instance()->prizeBarUnlocker = bar.prizebarEventUnlocker;
}

}  // namespace Systems
