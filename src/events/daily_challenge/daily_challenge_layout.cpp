/*
 * Builds the daily challenge's screens and connects them to their components. AddDailyChallenge
 * makes the calendar, a booster popup for each difficulty and the side button that opens the
 * calendar; the templates cover the popups shown from within a level. The layout functions fill
 * the lists and references that DailyChallengePanel works with, so the order in which tiles and
 * gift boxes are added matters. A click on a tile or box goes to its own component first, which
 * passes it on to the panel.
 */
#include "events/daily_challenge/daily_challenge_layout.h"

#include "boosters/choice/choice_layout.h"
#include "core/panels/ui_manager.h"
#include "economy/lives/life_ui.h"
#include "economy/lives/lives_layout.h"
#include "engine/base/enum_names.h"
#include "events/common/event_rules.h"
#include "events/common/event_widgets.h"
#include "events/daily_challenge/daily_challenge_manager.h"
#include "events/daily_challenge/daily_challenge_panel.h"
#include "level/panels/in_game_panel_manager.h"
#include "level/panels/level_panel.h"
#include "meta/menu/menu_ui.h"
#include "platform/content/addressables.h"

namespace Systems {
namespace {

using Manager = DailyChallengeManager;

constexpr int kWeekDays = 7;
// Six rows are needed for a long month that starts late in the week: 31 days from a Sunday take 6
// + 31 = 37 cells, and five rows hold only 35.
constexpr int kGridRows = 6;
constexpr Vec2 kCellSize{116, 88};
constexpr float kBarWidth = 600;
constexpr Kit::BackdropLook kCalendarLook{Color::Hex(0xFFC76B), Color::Hex(0xF0704C), Kit::Pattern::Dots};
// Today's page of the calendar, as the menu is built.
std::string CalendarArt() {
    // On the 5th this is "daily_challenge/calendar_5", so the content needs a picture for each day
    // from 1 to 31.
    return fmt::format("daily_challenge/calendar_{}", DailyChallengeManager::GetCurrentDate().Day());
}
constexpr const char* kWeekDayNames[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// One gift box on the progress bar: the wins it asks for, and how far along the bar it stands as a
// share from 0 to 1. The table has to run in rising order of both.
struct GiftLook {
    int target;
    float sliderEnd;
    ChestLook chest;
    const char* icon;
};
// The third box's target becomes the month's days when the calendar opens.
const GiftLook kGifts[] = {{7, 1.0f / 3, ChestLook::BlueGift, "icons/gift_blue"},
                           {15, 2.0f / 3, ChestLook::RedGift, "icons/gift"},
                           {31, 1, ChestLook::PurpleGift, "icons/gift_purple"}};

// Builds one blank cell of the calendar. The disc, ring and tick are separate objects that the
// tile keeps, so that it can change its look by switching them on and off; SetDate gives it a day
// later.
Ref<DayTile> AddDayTile(Object& grid) {
    auto& button = Kit::BareButton(grid, Place::Sized(kCellSize.x, kCellSize.y), "Day");
    auto& tile = button.object.Add<DayTile>();
    Object& face = *button.face;
    tile.objFillCircle = Kit::Shape(face, Place::Sized(86, 86), "ui/disc", Kit::kPurple.bottom).object;
    tile.objOutline = Kit::Shape(face, Place::Sized(90, 90), "ui/ring", Kit::kGold.bottom).object;
    tile.txtDay = Kit::Label(face, Place::Fill(4), "", Kit::kBodySize, Kit::kOnPaper);
    tile.objOutlineTick = Kit::Icon(face, Place::BottomRight({-16, 8}, {40, 40}), Kit::Glyph("tick")).object;
    tile.objOutlineTick->Get<Image>()->color = Kit::kGreen.bottom;
    button.Wire(tile, &DayTile::OnClicked);
    return tile;
}

void AddGrid(Object& paper, DailyChallengePanel& panel, float top) {
    const float width = kCellSize.x * kWeekDays;
    Object& names = Kit::Group(paper, Place::Top({0, -top - 24}, {width, 48}), "WeekDays");
    for (int day = 0; day < kWeekDays; ++day) {
        // Names are centred on their columns: Monday at 58 and Sunday at 754 of a width of 812.
        // Days 5 and 6, the weekend, are red.
        Kit::Label(names, Place::Left({kCellSize.x * (day + 0.5f), 0}, {kCellSize.x, 48}), kWeekDayNames[day],
                   Kit::kSmallSize, day >= 5 ? TextStyle{Kit::kRed.bottom} : Kit::kFaintOnPaper);
    }
    const Vec2 size{width, kCellSize.y * kGridRows};
    // The offset is to the middle of the grid, hence the half height. With top at 660 the names
    // end at 708, the grid starts 8 below them at 716, and its centre lies at 660 + 56 + 264 =
    // 980.
    const Vec2 centre{0, -top - 56 - size.y / 2};
    Kit::Well(paper, Place::Top(centre, size + Vec2(20, 20)));
    Object& grid = Kit::GridOf(paper, Place::Top(centre, size), kCellSize, 0);
    // All 42 tiles are made once and reused for whatever month is shown. The panel finds a day by
    // its position in this list, so the tiles must go in row by row, from Monday.
    for (int cell = 0; cell < kWeekDays * kGridRows; ++cell) panel.dayTiles.push_back(AddDayTile(grid));
}

GiftObjContent AddGiftBox(Object& bar, int index) {
    const GiftLook& look = kGifts[index];
    // Measured from the bar's centre: on a width of 600 the boxes stand at -100, 100 and 300.
    // PlaceSlider uses the same formula, so the handle meets a box exactly when its target is
    // reached.
    const float x = kBarWidth * (look.sliderEnd - 0.5f);
    Object& root = Kit::Group(bar, Place::Centre({x, 0}, {150, 330}), fmt::format("Gift{}", index));
    auto& box = root.Add<DailyChallengeGiftBox>();
    // The index picks the box's rewards and is also what the player's record stores once it is
    // claimed, so reordering the table would change what saved claims refer to.
    box.Index = index;
    box.giftObject = look.chest;
    // This faint picture stays in place while the button over it is hidden, so a box that cannot
    // be opened yet still shows.
    Image& idle = Kit::Icon(root, Place::Centre({0, 86}, {120, 120}), look.icon);
    idle.color = Color(1, 1, 1, 0.55f);

    auto& button = Kit::BareButton(root, Place::Centre({0, 92}, {150, 150}), fmt::format("GiftBox{}", index));
    Kit::Rays(*button.face, Place::Fill(-60));
    Kit::Sway(Kit::Icon(*button.face, Place::Fill(4), look.icon), 6, 1.4f);
    Kit::Badge(*button.face, Place::TopRight({0, 0}, {64, 58}), "!", Kit::kRed);
    button.Wire(box, &DailyChallengeGiftBox::OnClicked);
    // Only the button is switched off for a box that is not ready. The target text and the tick
    // hang from the root and stay independent of it.
    box.btnHolder = button.object;

    box.claimedTick = Kit::Icon(root, Place::Centre({30, 60}, {80, 80}), Kit::Glyph("tick")).object;
    box.claimedTick->Get<Image>()->color = Kit::kGreen.bottom;
    box.txtTarget = Kit::Label(root, Place::Centre({0, -96}, {150, 90}), "", Kit::kSmallSize, Kit::kOnPaper);
    box.particle = Kit::StarBurst(root, Place::Centre({0, 92}, {260, 260})).object;
    box.particle->SetActive(false);
    box.SetTarget(look.target);
    return {.targetIndex = look.target,
            .minSliderValue = index == 0 ? 0 : kGifts[index - 1].sliderEnd,
            .maxSliderValue = look.sliderEnd,
            .giftBox = box};
}

void AddProgress(Object& paper, DailyChallengePanel& panel, float top) {
    const auto bar = Kit::ProgressBar(paper, Place::Top({-30, -top}, {kBarWidth, 60}), Kit::kGreen);
    panel.sliderFill = bar.fill;
    // Boxes go in by rising target. The panel searches them in this order and treats the last one
    // as the box for the whole month.
    for (int index = 0; index < 3; ++index) panel.giftContents.push_back(AddGiftBox(bar.object, index));
    // The handle has to be a child of the bar, because PlaceSlider takes the width it moves along
    // from the handle's parent.
    const auto handle = Kit::Badge(bar.object, Place::Centre({0, 0}, {88, 84}), "0", Kit::kGold);
    panel.sliderHandle = handle.object;
    panel.txtSliderHandle = handle.label;
    panel.particleGlow = Kit::Glow(handle.object, Place::Fill(-50)).object;
    // The glow is shown only while AnimateProgress moves the bar.
    panel.particleGlow->SetActive(false);
}

void AddScenery(const Kit::PopupParts& popup) {
    Object& scenery = AddEventScenery(popup, kCalendarLook, 300);
    Kit::Rays(scenery, Place::Left({190, 0}, {700, 700}));
    Kit::Bob(Kit::Icon(scenery, Place::Left({190, 0}, {270, 270}), CalendarArt()), 10, 3);
    Kit::Label(scenery, Place::Right({-250, 52}, {460, 100}), "A level a day", Kit::kHeadingSize,
               Kit::Outlined(Kit::kRed));
    Kit::Label(scenery, Place::Right({-250, -52}, {460, 110}), "Win days to open the gifts!", Kit::kBodySize,
               Kit::Outlined(Kit::kRed));
}

// Builds the offer of lives inside the calendar, hidden until a day is tapped with no lives left.
// Two components share the root: one holds the texts and the extra life button, the other takes
// the clicks and knows the calendar.
Object& AddNoLivesPopup(Object& calendar, DailyChallengePanel& panel) {
    Object& root = Kit::Group(calendar, Place::Fill(), "DailyChallengeGetMoreLivesPopup");
    const auto popup = Kit::Popup(root, kLivesOfferLook);
    auto& texts = root.Add<GetMoreLivesPopupUI>();
    const LivesOfferParts offer = FillLivesOffer(popup);
    texts.livesText = offer.lives;
    texts.timeLeftText = offer.timeLeft;
    texts.refillCostText = offer.refill.label;
    texts.extraLivesText = offer.extraLives;
    texts.spendExtraLifeButton = offer.extraLife;
    auto& lives = root.Add<DailyChallengeGetMoreLivesPopup>();
    lives.dailyChallengePanel = panel;
    offer.refill.Wire(lives, &DailyChallengeGetMoreLivesPopup::OnBtnRefillClicked);
    offer.extraLife.Wire(lives, &DailyChallengeGetMoreLivesPopup::OnBtnExtraLifeClicked);
    popup.close.Wire(lives, &DailyChallengeGetMoreLivesPopup::OnBtnCloseClicked);
    root.SetActive(false);
    return root;
}

// Fills the calendar's popup. The root must already carry its DailyChallengePanel, which
// AddDailyChallenge adds while creating the popup.
void CalendarLayout(Object& root,
                    const std::map<LevelDifficulty, Ref<DailyChallengeSelectBooster>>& boosters) {
    const auto popup =
        Kit::Popup(root, {.title = "Daily Challenge", .height = 1680, .width = 980, .palette = Kit::kPurple});
    auto& panel = *root.Get<DailyChallengePanel>();
    panel.selectBoosters = boosters;
    AddScenery(popup);
    AddProgress(popup.paper, panel, 510);
    AddGrid(popup.paper, panel, 660);

    auto& play = popup.MainButton("Play");
    play.object.name = "PlayDailyChallenge";
    Image& plate = Kit::Pill(*play.face, Place::Top({0, 16}, {300, 60}), Kit::kPaper.top);
    panel.txtBtnPlay = Kit::Label(plate, Place::Fill(4), "", Kit::kSmallSize, Kit::kOnPaper);
    play.Wire(panel, &DailyChallengePanel::OnBtnPlayClicked);
    panel.btnPlay = play;
    popup.close.Wire(panel, &DailyChallengePanel::DeActivate);

    // One popup serves every difficulty. The panel looks it up by difficulty, so each key needs an
    // entry, though all lead to the same object.
    Object& lives = AddNoLivesPopup(root, panel);
    for (const LevelDifficulty difficulty : EnumValues<LevelDifficulty>())
        panel.getMoreLivesPanels[difficulty] = lives;
}

// Lays out the popup before a challenge level. Panel may be any component that has the fields set
// here, which lets the calendar, the fail and the restart popups share one layout. The root is
// left hidden, so a caller that wants it on screen at once must activate it.
template <class Panel>
void SelectBoosterLayout(Object& root, LevelDifficulty difficulty) {
    const auto popup = LevelPopup(root, {.title = "", .height = 1180}, difficulty);
    auto& panel = root.Add<Panel>();
    panel.txtChallengeName = popup.title;

    Object& scenery = AddEventScenery(popup, kCalendarLook, 330);
    Kit::Rays(scenery, Place::Centre({0, 0}, {760, 760}));
    Kit::Bob(Kit::Icon(scenery, Place::Left({170, 0}, {260, 260}), CalendarArt()), 10, 3);
    Kit::Label(scenery, Place::Right({-230, 0}, {420, 220}), "Win the day's level to fill the calendar!",
               Kit::kBodySize, Kit::Outlined(Kit::kRed));
    // An easy level gets no bonus badge, so the reference is left unassigned and code that uses it
    // has to check.
    if (difficulty != LevelDifficulty::EASY)
        panel.rewardIndicatorOfLevelDifficulty = AddRewardIndicator(popup, difficulty);

    auto& play = popup.MainButton("Play");
    play.object.name = "PlayDay";
    panel.objImageVideo = Kit::Icon(*play.face, Place::Left({70, 4}, {86, 86}), Kit::Glyph("advert")).object;
    AddBoosterChoice(root, popup.paper, Place::Bottom({0, 195}, kBoosterChoiceSize), play);
    panel.btnPlay = play;
    panel.btnClose = popup.close;
    root.SetActive(false);
}

}  // namespace

void AddDailyChallenge(const MenuUi& menu) {
    std::map<LevelDifficulty, Ref<DailyChallengeSelectBooster>> boosters;
    // The calendar's popup is created first but filled last, since its layout needs the finished
    // map of booster popups.
    Object& calendar =
        menu.AddPopup("DailyChallengePanel", [](Object& root) { root.Add<DailyChallengePanel>(); }).object;
    for (const LevelDifficulty difficulty : EnumValues<LevelDifficulty>()) {
        BasePanel& popup = menu.AddPopup(
            fmt::format("DailyChallengeSelectBooster{}", EnumName(difficulty)), [difficulty](Object& root) {
                SelectBoosterLayout<DailyChallengeSelectBooster>(root, difficulty);
            });
        // The component is read back at once, so this relies on AddPopup having run the builder
        // before it returns.
        boosters[difficulty] = popup.object.Get<DailyChallengeSelectBooster>();
    }
    CalendarLayout(calendar, boosters);

    const SideButton side = menu.AddSideButton({.name = "DailyChallenge",
                                                .art = CalendarArt(),
                                                .side = Kit::Side::Left,
                                                .unlockedLevel = EventUnlockLevel::kDailyChallenge,
                                                .tutorial = MenuStarterTutorialType::DailyChallenge});
    side.button.Wire(*calendar.Get<DailyChallengePanel>(),
                     [](DailyChallengePanel& opened) { UIManager::Instance()->Open(opened); });
    // The holder sits on the button but keeps the whole slot, so that it can hide the entry
    // altogether when there are no levels.
    auto& holder = side.button.object.Add<DailyChallengeHolder>();
    holder.ribbon = AddEventRibbon(side);
    holder.slot = side.object;
}

// Registers builders for the two popups. The difficulty is read when a builder runs, not here, so
// it follows the challenge being played at that moment. Each builder activates the root last,
// because the shared layout ends by hiding it.
void AddDailyChallengeTemplates() {
    Addressables::AddTemplate(InGamePanelManager::kDailyFailKey,
                              {"DailyChallengeFailSelectBooster", [](Object& root) {
                                   SelectBoosterLayout<DailyChallengeFailSelectBooster>(
                                       root, Manager::GetCurrentDayLevelDifficulty());
                                   root.SetActive(true);
                               }});
    Addressables::AddTemplate(InGamePanelManager::kDailyRestartKey,
                              {"DailyChallengeRestartSelectBooster", [](Object& root) {
                                   SelectBoosterLayout<DailyChallengeRestartSelectBooster>(
                                       root, Manager::GetCurrentDayLevelDifficulty());
                                   root.SetActive(true);
                               }});
}

}  // namespace Systems
