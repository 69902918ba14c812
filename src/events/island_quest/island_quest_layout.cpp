/*
 * Builds the island quest's screens and its menu button. AddIslandQuest hands the holder on the
 * button a template for each screen, and the layout functions fill a root object when a template
 * is built: they add the panel component, create the widgets and store references to them in the
 * panel's fields. The map screen also carries the templates for the info popup and the avatar.
 * Most of the behaviour lies in the panels; this code sets places, starting visibility and some of
 * the button wiring.
 */
#include "events/island_quest/island_quest_layout.h"

#include "events/common/event_rules.h"
#include "events/common/event_widgets.h"
#include "events/island_quest/island_quest_manager.h"
#include "events/island_quest/island_quest_panel.h"
#include "events/island_quest/island_quest_screens.h"
#include "meta/menu/menu_ui.h"
#include "meta/start/menu_start_layout.h"

namespace Systems {
namespace {

using Quest = IslandQuestManager;

// One more than the streak target, because island 0 is the shore, before any win.
constexpr int kIslands = Quest::TARGET_ISLAND_QUEST_STREAK + 1;
constexpr float kIslandPitch = 142;
// With a pitch of 142, island 8 has its centre at -570 + 8 * 142 = 566. The goal picture is 300
// high and so reaches 716, inside the 1500-high map, whose upper edge is at 750. A larger pitch or
// more islands must still fit there.
constexpr float kStartIslandY = -570;
// Sideways offset of each island, by index. Fewer than nine islands would not compile with these
// nine values; with more, the added ones would silently get 0 and stand in the middle.
constexpr float kZigzag[kIslands] = {0, -240, 210, -210, 240, -230, 190, -170, 0};
constexpr Vec2 kIslandSize{300, 200};
constexpr Vec2 kGoalIslandSize{400, 300};
// Offsets from the island's standing point. The upper row has four places and leaves its middle
// free, where the player's spot is; the lower row has six. Neighbours are 62 apart and avatars 64
// wide, so they overlap slightly.
constexpr Vec2 kRivalSpots[] = {{-62, 40}, {62, 40}, {-124, 40}, {124, 40}, {-31, 0},
                                {31, 0},   {-93, 0}, {93, 0},    {-155, 0}, {155, 0}};
constexpr Vec2 kAvatarSize{64, 64};
constexpr Vec2 kPlayerSize{84, 84};
constexpr int kMatchRivals = 24;

void AvatarLayout(Object& root) {
    root.SetPlace(Place::Sized(kAvatarSize.x, kAvatarSize.y));
    auto& avatar = root.Add<IslandQuestPlayer>();
    // The ring is created before the badge group, so it comes first among the children and lies
    // behind the badge.
    Kit::Shape(root, Place::Fill(-6), "ui/disc", kWhite).object.name = "Ring";
    Kit::Group(root, Place::Fill(), "Badge");
    avatar.objParticle = Kit::Puff(root, Place::Sized(220, 220)).object;
    avatar.objParticle->SetActive(false);
}

// An island stands for a streak: 0 is the shore the run starts from, the last the treasure.
IslandQuestLand& AddIsland(Object& map, int index, std::vector<Ref<Object>>& fallbacks) {
    // The last index gets the larger picture, a higher standing point and no number; the others,
    // the shore with its 0 included, show their index.
    const bool isGoal = index == kIslands - 1;
    const Vec2 size = isGoal ? kGoalIslandSize : kIslandSize;
    // Island 2, for example, has its centre at x 210 and y -570 + 2 * 142 = -286.
    const Vec2 centre{kZigzag[index], kStartIslandY + kIslandPitch * index};
    Image& picture = Kit::Icon(map, Place::Centre(centre, size),
                               isGoal ? "island_quest/goal_island" : "island_quest/island");
    picture.object.name = fmt::format("Island{}", index);
    auto& land = picture.object.Add<IslandQuestLand>();
    land.Index = index;
    // Height of the standing point above the picture's centre. The player's spot is 24 higher
    // still: 84 on the goal, 48 on the others.
    const float top = isGoal ? 60 : 24;
    land.userPosition = Kit::Group(picture, Place::Centre({0, top + 24}, kPlayerSize), "PlayerSpot");
    // These spots are children of the picture, so they are relative to the island and move with
    // it.
    for (const Vec2 spot : kRivalSpots) {
        land.playersPositions.push_back(
            Kit::Group(picture, Place::Centre(spot + Vec2(0, top), kAvatarSize), "RivalSpot"));
    }
    Object& splash = Kit::Puff(picture, Place::Fill(-40)).object;
    splash.SetActive(false);
    // Unlike the spots, the fallback is a child of the map, so the island's centre has to be
    // added: for island 2 that gives (210, -262). One is appended per island, which keeps the list
    // in step with the lands.
    fallbacks.push_back(Kit::Group(map, Place::Centre(centre + Vec2(0, top), kAvatarSize), "Fallback"));
    if (!isGoal) Kit::Label(picture, Place::Bottom({0, 2}, {80, 56}), std::to_string(index), Kit::kSmallSize);
    return land;
}

// A count with an icon, over a dark pill, with the stars it throws when it has counted.
Text& AddTally(Object& strip, Place place, Sprite icon, std::string caption,
               std::vector<Ref<Object>>& stars) {
    // The caption names the group before the next line moves it into the label. In the other order
    // the group would be named from a moved-from string.
    Object& tally = Kit::Group(strip, place, caption);
    Kit::Label(tally, Place::TopBand(50), std::move(caption), Kit::kSmallSize);
    const auto counter = Kit::Counter(tally, Place::Bottom({0, 40}, {260, 84}), icon);
    Object& burst = Kit::StarBurst(counter.object, Place::Fill(-60)).object;
    burst.SetActive(false);
    // The burst starts hidden and is appended to the caller's list, so each tally keeps its own
    // list of stars.
    stars.push_back(burst);
    return counter.label;
}

// Adds the page's component and fills in the references to its two round buttons. Nothing is wired
// here. Page must have btnClose and btnInfo fields.
template <class Page>
Page& AddPageButtons(Object& page, IslandQuestPanel&) {
    auto& inner = page.Add<Page>();
    inner.btnClose = Kit::CloseButton(page, Place::TopRight({-90, -100}, Kit::kRoundButtonSize));
    inner.btnInfo = Kit::InfoButton(page, Place::TopLeft({90, -100}, Kit::kRoundButtonSize));
    return inner;
}

void AddFailPage(Object& root, IslandQuestPanel& panel) {
    Object& page = Kit::Group(root, Place::Fill(), "FailPage");
    Kit::Dimmer(page);
    auto& fail = AddPageButtons<IslandQuestInnerFailPanel>(page, panel);
    Image& card = Kit::Panel(page, Place::Centre({0, 60}, {860, 760}), Kit::kRed);
    // The base is the card alone, while the normal page's base is the whole page. Whatever acts on
    // this base leaves the dimmer, the round buttons and the tap area alone.
    fail.base = card.object;
    Kit::TitlePlate(card, Place::Top({0, 0}, {620, 130}), "Oh No!", Kit::kGold);
    Image& paper = Kit::Paper(card, Place::Fill({44, 60, 44, 100}), Kit::kRed);
    Kit::Icon(paper, Place::Top({0, -170}, {300, 220}), "island_quest/island");
    Kit::Icon(paper, Place::Top({40, -150}, {110, 110}), Kit::Glyph("close")).color = Kit::kRed.bottom;
    Kit::Body(paper, Place::BottomBand(220, 40, 30),
              "You lost a level and fell off the islands. Try again soon!");
    auto& tap = Kit::TapAnywhere(page, "Tap to continue");
    // The panel gets both the button and its object, so the tap area can be listened to and
    // switched separately.
    fail.btnTapToContinue = tap;
    fail.objTapToContinue = tap.object;
    panel.failPanel = fail;
}

// Builds the map from the bottom island upwards, then the strip of tallies, the normal page and
// the fail page. The info template is copied into the panel, so the panel does not depend on the
// caller's one.
void MapLayout(Object& root, const Template& info) {
    // The page itself is not closable; the close buttons come from the normal page and the fail
    // page.
    const auto page = Kit::Page(
        root, {.title = "Island Quest", .palette = Kit::kBlue, .backdrop = Kit::kSea, .closable = false});
    auto& panel = root.Add<IslandQuestPanel>();
    panel.infoPanel = info;
    panel.avatar = {"IslandQuestPlayer", AvatarLayout};

    Object& map = Kit::Group(page.content, Place::Centre({0, -70}, {1080, 1500}), "Map");
    // Lands and fallback positions are filled in the same pass, so one index, the streak, fits
    // both lists.
    for (int index = 0; index < kIslands; ++index)
        panel.lands.push_back(AddIsland(map, index, panel.playerMoveablePositions));
    // One group over the whole map, created after the islands, so it follows them in the child
    // order and belongs to no single island.
    panel.playerContentParent = Kit::Group(map, Place::Fill(), "Players");
    Kit::Bob(Kit::Icon(map, Place::Centre({360, -650}, {200, 200}), "island_quest/ship"), 10, 3.4f);

    Object& strip = Kit::Well(page.content, Place::TopBand(170, 20, 30), Kit::kShade).object;
    panel.txtStreakStatus =
        AddTally(strip, Place::Left({190, 0}, {300, 150}), "icons/star", "Wins", panel.streakStatusParticles);
    panel.txtAlivePlayerStatus = AddTally(strip, Place::Right({-190, 0}, {300, 150}), "island_quest/rivals",
                                          "Players", panel.alivePlayerStatusParticles);
    Object& prize = Kit::Group(strip, Place::Centre({0, 0}, {300, 150}), "Prize");
    Kit::Label(prize, Place::TopBand(50), "Prize", Kit::kSmallSize);
    panel.txtGrandPrize = Kit::Counter(prize, Place::Bottom({0, 40}, {260, 84}), "icons/coin").label;
    panel.txtDuration = Kit::TimerChip(strip, Place::Bottom({0, -16}, {280, 60})).label;

    panel.txtDescription = Kit::Label(page.content, Place::BottomBand(80, 24, 60), "", Kit::kBodySize);

    Object& normal = Kit::Group(root, Place::Fill(), "NormalPage");
    panel.normalPanel = AddPageButtons<IslandQuestInnerPanel>(normal, panel);
    panel.normalPanel->base = normal;
    auto& tap = Kit::TapAnywhere(root, "Tap to continue");
    tap.object.name = "TapToContinue";
    panel.btnTapToContinue = tap;
    // Added last, so that its dimmer lies over the map, the normal page and the tap area.
    AddFailPage(root, panel);
}

void InfoLayout(Object& root) {
    const auto popup = Kit::Popup(root, {.title = "Island Quest", .height = 1500, .palette = Kit::kBlue});
    auto& panel = root.Add<IslandQuestInfoPanel>();
    Object& scenery = AddEventScenery(popup, Kit::kSea, 520);
    Kit::Icon(scenery, Place::Centre({-210, -40}, {300, 200}), "island_quest/island");
    Kit::Icon(scenery, Place::Centre({220, 60}, {360, 270}), "island_quest/goal_island");
    // The rays share the goal island's centre. They are created after it, so they are moved to the
    // front of the child list to lie behind it.
    Kit::Rays(scenery, Place::Centre({220, 60}, {700, 700})).object.SetAsFirstSibling();
    Image& ship = Kit::Icon(scenery, Place::Centre({0, -150}, {180, 180}), "island_quest/ship");
    panel.ship = ship.object;
    // Both ends keep the ship's own height of -150, so the way between them is level and 1040
    // long.
    panel.startPoint = {-520, -150};
    panel.endPoint = {520, -150};
    panel.txtDuration = Kit::TimerChip(scenery, Place::TopRight({-170, -50}, {280, 64})).label;

    // The 100 is plain text, like the "0/100" of the match screen; a change of the manager's
    // MAX_PLAYER_COUNT does not reach either.
    AddEventSteps(popup.paper, Place::Top({0, -710}, {760, 290}),
                  {{"icons/star", "Win levels in a row"},
                   {"island_quest/rivals", "Outlast 100 players"},
                   {"icons/coin", "Share the prize"}});
    panel.txtDescription = Kit::Body(popup.paper, Place::BottomBand(140, 140, 40), "");
    const auto prize = Kit::Counter(popup.paper, Place::Bottom({0, 70}, {300, 84}), "icons/coin");
    panel.txtGrandPrize = prize.label;

    auto& start = popup.MainButton("Start");
    start.object.name = "StartIslandQuest";
    start.Wire(panel, &IslandQuestInfoPanel::OnBtnStartClicked);
    popup.close.Wire(panel, &IslandQuestInfoPanel::OnBtnCloseClicked);
}

void MatchLayout(Object& root) {
    const auto overlay = Kit::Overlay(root, "Finding Players", Kit::kBlue);
    auto& panel = root.Add<IslandQuestMatchPanel>();
    Kit::Backdrop(overlay.dimmer, Kit::kSea).object.SetAsFirstSibling();
    Kit::Icon(overlay.content, Place::Centre({0, 560}, {420, 300}), "island_quest/goal_island");
    const auto prize = Kit::Counter(overlay.content, Place::Centre({0, 370}, {300, 84}), "icons/coin");
    panel.txtGrandPrize = prize.label;

    Object& grid = Kit::GridOf(overlay.content, Place::Centre({0, -60}, {900, 640}), {120, 120}, 18);
    for (int i = 0; i < kMatchRivals; ++i) {
        // The player's cell goes in after twelve rivals, which makes it the 13th of 25. It is kept
        // in its own field, so islandQuestPlayers holds the 24 rivals only.
        if (i == kMatchRivals / 2) {
            Object& player = Kit::Group(grid, Place::Sized(120, 120), "Player");
            Kit::Shape(player, Place::Fill(-10), "ui/disc", Kit::kGold.top);
            panel.player = Kit::Group(player, Place::Fill(), "Badge");
        }
        Object& rival = Kit::Group(grid, Place::Sized(120, 120), "Rival");
        Kit::Shape(rival, Place::Fill(-6), "ui/disc", kWhite);
        panel.islandQuestPlayers.push_back(rival);
    }
    panel.txtPlayerCount =
        Kit::Label(overlay.content, Place::Centre({0, -470}, {500, 120}), "0/100", Kit::kTitleSize);
    Object& go =
        Kit::TextButton(overlay.content, Place::Centre({0, -660}, Kit::kButtonSize), "Let's Go!").object;
    go.name = "LetsGo";
    go.SetActive(false);
    // The button shares this list with the confetti, so code that switches on the whole list
    // brings up both. Both start hidden; the next line relies on the confetti being last.
    panel.objParticles = {go, Kit::Confetti(overlay.content).object};
    panel.objParticles.back()->SetActive(false);
}

void LockoutLayout(Object& root) {
    const auto popup = Kit::Popup(root, {.title = "Island Quest", .height = 1150, .palette = Kit::kBlue});
    auto& panel = root.Add<IslandQuestFailCooldownInfoPanel>();
    Object& scenery = AddEventScenery(popup, Kit::kTwilight, 380);
    Kit::Icon(scenery, Place::Centre({0, -10}, {420, 300}), "island_quest/goal_island");
    Kit::Icon(scenery, Place::Centre({150, 60}, {140, 140}), "icons/lock");
    Kit::Body(popup.paper, Place::Top({0, -470}, {700, 80}), "The islands open again in");
    panel.txtDuration = Kit::TimerChip(popup.paper, Place::Top({0, -560}, {300, 80})).label;
    Kit::Body(popup.paper, Place::Bottom({-190, 60}, {250, 70}), "Next prize");
    panel.txtGrandPrize = Kit::Counter(popup.paper, Place::Bottom({140, 60}, {260, 80}), "icons/coin").label;
    auto& ok = popup.MainButton("OK");
    // OK and the close button do the same: they only close the popup.
    ok.Wire(panel, &IslandQuestFailCooldownInfoPanel::DeActivate);
    popup.close.Wire(panel, &IslandQuestFailCooldownInfoPanel::DeActivate);
}

}  // namespace

void AddIslandQuest(const MenuUi& menu) {
    const SideButton side = menu.AddSideButton({.name = "IslandQuest",
                                                .art = "island_quest/icon",
                                                .side = Kit::Side::Right,
                                                .palette = Kit::kBlue,
                                                .unlockedLevel = EventUnlockLevel::kIslandQuest,
                                                .tutorial = MenuStarterTutorialType::IslandQuest});
    auto& holder = side.button.object.Add<IslandQuestHolder>();
    // The same template serves the holder and the map, so both open the same info popup.
    const Template info{"IslandQuestInfoPanel", InfoLayout};
    holder.islandQuestInfoPanel = info;
    // The lambda captures info by value because it can run after this function has returned, when
    // a reference to the local would dangle.
    holder.islandQuestPanel = {"IslandQuestPanel", [info](Object& root) { MapLayout(root, info); }};
    holder.islandQuestMatchPanel = {"IslandQuestMatchPanel", MatchLayout};
    holder.islandQuestFailCooldownInfoPanel = {"IslandQuestFailCooldownInfoPanel", LockoutLayout};
    holder.btn = side.button;
    holder.slot = side.object;
    EventRibbon& ribbon = AddEventRibbon(side);
    // A first text only: the holder gets the ribbon's label below and can replace it, for instance
    // with the countdown.
    ribbon.Show("START", false);
    holder.txtTitle = ribbon.txtTitle;
    holder.objConnectionStatus = AddOfflineMarker(side);
    // Not after a daily challenge.
    AddAfterWinStep(menu, {.state = MenuStarterState::IslandQuest,
                           .order = 60,
                           .isDue = [] { return Quest::IsGameTypeDefault && Quest::IsIslandQuestStarts(); },
                           .show =
                               [] {
                                   // The step reports itself as shown whatever comes of the
                                   // request.
                                   Quest::OpenPanelRequest();
                                   return true;
                               }});
}

}  // namespace Systems
