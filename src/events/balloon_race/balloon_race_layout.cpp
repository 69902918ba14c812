/*
 * Builds the balloon race's screens from Kit parts and hands their pieces to the components that
 * run them. AddBalloonRace puts the side button on the menu and gives its holder the race and info
 * panels, each as a name with a layout function that fills a root. RaceLayout and its helpers
 * place the track, the markers, the balloons and the finish line from the same few constants, so
 * that all agree on where a climb starts and ends. Labels that depend on the race begin empty or
 * with a first text and are stored in the component's fields.
 */
#include "events/balloon_race/balloon_race_layout.h"

#include "engine/animation/rig.h"
#include "events/balloon_race/balloon_race_manager.h"
#include "events/balloon_race/balloon_race_rewards.h"
#include "events/balloon_race/balloon_race_screens.h"
#include "events/common/event_rules.h"
#include "events/common/event_widgets.h"
#include "meta/menu/menu_ui.h"
#include "meta/start/animation_updaters.h"
#include "meta/start/menu_start_layout.h"

namespace Systems {
namespace {

// From a lane's bottom edge to the start. The track, the start marker and the balloon's foot all
// use it, so a change moves them together.
constexpr float kTrackFoot = 40;
// With the balloon's height of 190 this makes kAboveFinish 320, the depth from the top of the
// course down to the finish line.
constexpr float kCrownRoom = 130;
constexpr Vec2 kBalloonSize{170, 190};
// Above the finish line: a balloon that has arrived, and the leader's crown over it.
constexpr float kAboveFinish = kBalloonSize.y + kCrownRoom;
constexpr float kLaneWidth = 196;
// Of a claim card. AddClaimView also places the card by half this height.
constexpr Vec2 kViewSize{900, 420};
constexpr float kCloudReach = 760;  // Out of sight on either side.

// Racer 0, the player, has the picture balloon_race/balloon_0, and the rivals have 1 to 4, so each
// racer needs a picture of its own number.
Sprite BalloonOf(int racer) {
    return Sprite(fmt::format("balloon_race/balloon_{}", racer));
}

// Clouds that drift across the sky, each at its own pace.
void AddClouds(Object& sky) {
    struct Drift {
        Vec2 at;
        float width;
        float seconds;
    };
    constexpr Drift kClouds[] = {{{-300, 620}, 300, 70},
                                 {{260, 380}, 220, 55},
                                 {{-80, 80}, 340, 90},
                                 {{380, -240}, 260, 65},
                                 {{-360, -520}, 200, 50}};
    for (const Drift& drift : kClouds) {
        Image& cloud = Kit::Shape(sky, Place::Centre(drift.at, {drift.width, drift.width * 0.55f}),
                                  "ui/cloud", Kit::kWhite.WithAlpha(0.8f));
        auto& motion = cloud.object.Add<BalloonRaceBGCloud>();
        // Each run goes from local x -760 to 760. Over those 1520 units the first cloud, with 70
        // seconds, makes about 22 a second, and the last, with 50, about 30.
        motion._localStartX = -kCloudReach;
        motion._localXTarget = kCloudReach;
        motion._movementDuration = drift.seconds;
    }
}

void InfoLayout(Object& root) {
    const auto popup = Kit::Popup(root, {.title = "Balloon Race", .height = 1400, .palette = Kit::kPurple});
    auto& panel = root.Add<BalloonRaceInfoPanel>();

    Object& scenery = AddEventScenery(popup, Kit::kSky, 560);
    AddClouds(scenery);
    Kit::Rays(scenery, Place::Centre({0, -20}, {900, 900}));
    Kit::Bob(Kit::Icon(scenery, Place::Centre({0, 10}, {700, 500}), "balloon_race/hero"), 14, 3);
    panel._txtDuration = Kit::TimerChip(scenery, Place::Bottom({0, 60}, {300, 70})).label;

    // The {0} is the place for the league's number, so a new wording has to keep it.
    panel._txtDesc = Kit::Body(popup.paper, Place::Top({0, -660}, {700, 200}),
                               "Win levels to lift your balloon. Reach the top of League {0} first, "
                               "and the chest is yours!");
    Object& prize = Kit::Group(popup.paper, Place::Bottom({0, 150}, {640, 160}), "Prize");
    Kit::Icon(prize, Place::Left({90, 0}, {180, 180}), "icons/chest_gold");
    Kit::Body(prize, Place::Left({340, 30}, {300, 60}), "League prize", Kit::kSmallSize);
    panel._txtCurrentLeagueCoinRewardAmount =
        Kit::Counter(prize, Place::Left({350, -40}, {260, 80}), "icons/coin").label;

    auto& start = popup.MainButton("START");
    start.Wire(panel, &BalloonRaceInfoPanel::OnBtnStartClicked);
    panel._txtStart = start.label;
    popup.close.Wire(panel, &BalloonRaceInfoPanel::OnBtnCloseClicked);
}

// Fills one lane and returns its row, with the two ends of the climb, the step bubble and the name
// plate already set. The caller still has to attach a claim view and add the row to the panel.
BalloonRacePlayer& AddRacer(Object& lane, int racer) {
    // Both sides are anchored to the lane's middle and pushed out by 9, which gives a strip 18
    // wide from the start up to the finish.
    Kit::Pill(lane, Place::Between({0.5f, 0}, {0.5f, 1}, {-9, kAboveFinish, -9, kTrackFoot}),
              Kit::kWhite.WithAlpha(0.35f));
    // The two ends of the climb are empty objects of no size, anchored to the bottom and the top
    // of the lane, so the distance between them follows the height of the course.
    Object& start = Kit::Group(lane, Place::Bottom({0, kTrackFoot}, {0, 0}), "Start");
    Object& finish = Kit::Group(lane, Place::Top({0, -kAboveFinish}, {0, 0}), "Finish");

    // The pivot is at the bottom middle, so the balloon's foot, not its centre, stands on the
    // start marker. At the finish its 190 then fit below the room for the crown.
    Object& balloon =
        Kit::Group(lane, Place::Bottom({0, kTrackFoot}, kBalloonSize).WithPivot({0.5f, 0}), "Balloon");
    auto& row = balloon.Add<BalloonRacePlayer>();
    row._start = start;
    row._finish = finish;
    Image& picture = Kit::Icon(balloon, Place::Fill(), BalloonOf(racer));
    // The last number runs from 2.6 for racer 0 to 3.8 for racer 4, so that the balloons don't
    // sway in step.
    Kit::Sway(picture, 3, 2.6f + 0.3f * racer);
    const auto bubble =
        Kit::Badge(balloon, Place::Top({0, 10}, {96, 64}), "0", racer == 0 ? Kit::kGreen : Kit::kBlue);
    row._objMoveCountField = bubble.object;
    row._txtMoveCount = bubble.label;
    Image& plate = Kit::Pill(balloon, Place::Bottom({0, -30}, {kLaneWidth - 8, 56}), Kit::kShade);
    row._txtName = Kit::Label(plate, Place::Fill({10, 4, 10, 4}), "", Kit::kSmallSize).SingleLine();
    return row;
}

// Builds the card for either outcome: gold with a Claim button for the player's win, blue with a
// wooden chest for a rival's. It is returned inactive, so the race opens without it.
BalloonRaceClaimChestView& AddClaimView(Object& parent, bool isPlayers) {
    // Half the height is added because the place is that of the card's centre: 30 + 210 puts it at
    // 240 and leaves 30 below the card.
    Object& root = Kit::Group(parent, Place::Bottom({0, 30 + kViewSize.y / 2}, kViewSize),
                              isPlayers ? "ClaimChest" : "RivalChest");
    Kit::Card(root, Place::Fill(), isPlayers ? Kit::kGold : Kit::kBlue);
    auto& view = root.Add<BalloonRaceClaimChestView>();
    view._objParticle = Kit::StarBurst(root, Place::Left({190, 20}, {420, 420})).object;
    view._objParticle->SetActive(false);
    Kit::Rays(root, Place::Left({190, 20}, {420, 420}));
    Image& chest = Kit::Icon(root, Place::Left({190, 20}, {300, 300}),
                             isPlayers ? "icons/chest_gold" : "icons/chest_wood");
    Kit::Breathe(chest);
    const Kit::Palette& palette = isPlayers ? Kit::kGold : Kit::kBlue;
    // The rival's card has no separate button. Its chest picture is the button instead, so
    // _btnClaim is set in both cases.
    view._btnClaim = isPlayers ? Kit::TextButton(root, Place::Right({-230, -120}, {360, 130}), "Claim")
                               : chest.object.Add<Button>();
    view._stageCompleteChest = ChestObject::Of(ChestLook::Gold);
    view.leagueUpPanel = {"BalloonRaceLeagueUpPanel", LeagueUpLayout};
    Kit::Label(root, Place::Right({-230, 110}, {460, 110}), isPlayers ? "You Won!" : "Too Late!",
               Kit::kTitleSize, Kit::Outlined(palette));
    // Without a Claim button below it, the rival's line can sit 50 lower.
    Kit::Label(root, Place::Right({-230, isPlayers ? 10.0f : -40.0f}, {460, 100}),
               isPlayers ? "The chest is yours!" : "Another balloon got there first.", Kit::kBodySize,
               Kit::Outlined(palette));
    root.SetActive(false);
    return view;
}

void RaceLayout(Object& root) {
    const auto page =
        Kit::Page(root, {.title = "Balloon Race", .palette = Kit::kPurple, .backdrop = Kit::kSky});
    auto& panel = root.Add<BalloonRacePanel>();
    // The same layout is given to the side button's holder, so the info panel looks alike from
    // either place.
    panel.infoPanel = {"BalloonRaceInfoPanel", InfoLayout};
    page.close.Wire(panel, &BalloonRacePanel::DeActivate);
    Kit::InfoButton(page.header, Place::Left({90, -6}, Kit::kRoundButtonSize))
        .Wire(panel, &BalloonRacePanel::OpenBalloonRaceInfoPanel);

    Object& sky = Kit::Group(page.content, Place::Fill(), "Sky");
    AddClouds(sky);

    Object& top = Kit::Group(page.content, Place::TopBand(220, 20, 30), "Standing");
    Kit::Card(top, Place::Fill(), Kit::kPaper);
    panel._txtLeagueLevel = Kit::Label(Kit::Card(top, Place::Left({100, 0}, {170, 170}), Kit::kPurple),
                                       Place::Fill(12), "", Kit::kBodySize);
    panel._txtStageLevel = Kit::Label(Kit::Card(top, Place::Right({-100, 0}, {170, 170}), Kit::kBlue),
                                      Place::Fill(12), "", Kit::kBodySize);
    panel._txtDescription = Kit::Body(top, Place::Top({0, -70}, {560, 120}), "", 36);
    panel._txtDuration = Kit::TimerChip(top, Place::Bottom({0, 36}, {280, 64})).label;

    Object& course = Kit::Group(page.content, Place::Fill({40, 280, 40, 300}), "Course");
    // The band is 24 high and begins 308 below the top of the course, so its middle lies at 320,
    // level with the lanes' finish markers.
    Object& line = Kit::Group(course, Place::TopBand(24, kAboveFinish - 12), "FinishLine");
    Kit::Pill(line, Place::Fill(), Kit::kWhite.WithAlpha(0.85f));
    Kit::Icon(line, Place::Right({-10, 70}, {140, 140}), "balloon_race/finish_flag");
    // Centred 65 down, in the middle of the 130 kept for it. It hangs on the course, not on a
    // lane, as it belongs to whichever racer leads.
    Image& crown = Kit::Icon(course, Place::Top({0, -kCrownRoom / 2}, {120, 100}), "icons/crown");
    Kit::Bob(crown, 8);
    panel._balloonRaceLeaderIndicator = crown.object.Add<BalloonRaceLeaderIndicator>();

    Object& prize = Kit::Group(page.content, Place::Bottom({0, 150}, {700, 160}), "Prize");
    Kit::Icon(prize, Place::Left({90, 0}, {170, 170}), "icons/chest_gold");
    Kit::Label(prize, Place::Left({350, 34}, {320, 60}), "League prize", Kit::kSmallSize);
    panel._txtCurrentLeagueCoinRewardAmount =
        Kit::Counter(prize, Place::Left({350, -36}, {260, 80}), "icons/coin").label;
    // One card serves all four rivals, since a stage is lost in the same way to each of them. The
    // player's own card goes to the panel further down.
    auto& rivals = AddClaimView(page.content, false);
    constexpr float kShare = 1.0f / TOTAL_PLAYER_COUNT;
    for (int racer = 0; racer < TOTAL_PLAYER_COUNT; ++racer) {
        // Lanes are equal shares of the course's width: racer 2 of five takes 0.4 to 0.6.
        Object& lane = Kit::Group(course, Place::Between({kShare * racer, 0}, {kShare * (racer + 1), 1}),
                                  fmt::format("Racer{}", racer));
        BalloonRacePlayer& row = AddRacer(lane, racer);
        if (racer != kPlayerRacer) row._balloonRaceClaimChestView = rivals;
        // Added in the order of the racers, so that the position in _players is the racer's
        // number.
        panel._players.push_back(row);
    }

    panel._balloonRaceClaimChestView = AddClaimView(page.content, true);
}

}  // namespace

// Declared in the header and kept out of the unnamed namespace, which also lets AddClaimView name
// it above its definition.
void LeagueUpLayout(Object& root) {
    const auto overlay = Kit::Overlay(root, "League Up!", Kit::kPurple);
    auto& panel = root.Add<BalloonRaceLeagueUpPanel>();
    // Holds the rays, the badge, the wave, the star burst and the title. The confetti and the
    // Claim button hang on the overlay instead, so moving or scaling this group leaves them alone.
    Object& content = Kit::Group(overlay.content, Place::Centre({0, 80}, {800, 900}), "Content");
    panel._contentParent = content;
    Kit::Rays(content, Place::Centre({0, 60}, {1100, 1100}));
    Object& badge = Kit::Group(content, Place::Centre({0, 60}, {520, 520}), "Badge");
    panel._leageUpAnimation = badge.Add<Rig>("rigs/league_badge");
    // The badge, the wave and the particles start inactive, so the screen opens without them and
    // they can be switched on one after another.
    badge.SetActive(false);
    panel.waterWaveVFX = Kit::Puff(content, Place::Centre({0, 40}, {700, 700})).object;
    panel.waterWaveVFX->SetActive(false);
    for (Object* effect : {&Kit::StarBurst(content, Place::Centre({0, 60}, {800, 800})).object,
                           &Kit::Confetti(overlay.content).object}) {
        effect->SetActive(false);
        panel._objParticles.push_back(*effect);
    }
    panel.leagueText = Kit::Label(content, Place::Bottom({0, 120}, {700, 110}), "", Kit::kTitleSize);
    panel.leagueSFX = AudioClip("league_up");
    Kit::TextButton(overlay.content, Place::Bottom({0, 260}, {520, 170}), "Claim")
        .Wire(panel, &BalloonRaceLeagueUpPanel::Close);
}

void AddBalloonRace(const MenuUi& menu) {
    const SideButton side = menu.AddSideButton({.name = "BalloonRace",
                                                .art = BalloonOf(kPlayerRacer),
                                                .unlockedLevel = EventUnlockLevel::kBalloonRace,
                                                .tutorial = MenuStarterTutorialType::BalloonRace});
    auto& holder = side.object.Add<BalloonRaceHolder>();
    holder._btn = side.button;
    holder._ribbon = AddEventRibbon(side);
    holder._objConnectionStatus = AddOfflineMarker(side);
    // The holder gets the layout functions, not finished panels, so nothing of the race screen is
    // built on these lines.
    holder.racePanel = {"BalloonRacePanel", RaceLayout};
    holder.infoPanel = {"BalloonRaceInfoPanel", InfoLayout};
    // The Balloon type has to match the one that BalloonRaceManager::MovePendingBalloons asks
    // about, or it would count wins whose balloons are still to fly.
    AddFlyIn(side, AnimationType::Balloon, BalloonOf(kPlayerRacer)).textUpdater =
        side.object.Add<SpeedRushAnimationTextUpdater>();
    // The step is due as soon as the player or a rival has decided the stage. Showing it raises
    // the waiting result, and the event's subscribers do the rest.
    AddAfterWinStep(menu, {.state = MenuStarterState::SpeedRush,
                           .order = 70,
                           .isDue = BalloonRaceManager::IsStageDecided,
                           .show = [] {
                               BalloonRaceManager::AnnounceResult();
                               return true;
                           }});
}

}  // namespace Systems
