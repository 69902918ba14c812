/*
 * Builds the object trees of the streak popup, its explanation and the warning on leaving, and
 * connects their buttons to the panels. Each layout adds its panel component, then stores in its
 * fields the images, texts and groups that the panel fills when it is enabled. The streak popup is
 * handed to the menu as templates by difficulty, and carries the explanation as a template of its
 * own. Sprite lists and flags are filled in streak order, because the panels pick from them by
 * index.
 */
#include "events/streak/streak_layout.h"

#include "boosters/choice/choice_layout.h"
#include "core/panels/ui_manager.h"
#include "events/common/event_widgets.h"
#include "events/streak/streak_fail_panel.h"
#include "events/streak/streak_feature_manager.h"
#include "events/streak/streak_feature_panel.h"
#include "meta/menu/menu_ui.h"
#include "meta/menu/play_button.h"

namespace Systems {
namespace {

// Sets the number of stairs and flames, but the stairs' positions are worked out for three.
constexpr int kSteps = StreakFeatureManager::MAX_STREAK;
constexpr const char* kStreakBoosters[] = {"LightningBooster", "MushroomBooster"};

Sprite Flame(int streak) {
    return Sprite(fmt::format("streak/flame_{}", streak));
}

std::vector<Sprite> FlamesFrom(int first) {
    // From 0 this gives four flames, where the index is the streak itself. From 1 it gives three,
    // where the index is the streak less one. Each panel's lookup must match the start chosen for
    // it.
    std::vector<Sprite> flames;
    for (int streak = first; streak <= kSteps; ++streak) flames.push_back(Flame(streak));
    return flames;
}

// A tap beside the window.
Button& BackgroundButton(const Kit::PopupParts& popup) {
    // A plain Button with no picture, stretched over the dimmer, so it has no face that sinks when
    // pressed.
    return Kit::Group(popup.dimmer, Place::Fill(), "Background").Add<Button>();
}

void InfoLayout(Object& root) {
    const auto popup = Kit::Popup(root, {.title = "Win Streak", .height = 1420, .palette = Kit::kPurple});
    auto& panel = root.Add<StreakFeatureInfoPanel>();

    Object& scenery = AddEventScenery(popup, Kit::kSunset, 760);
    Kit::Rays(scenery, Place::Centre({240, 200}, {1100, 1100}));
    for (int step = 1; step <= kSteps; ++step) {
        // The stairs are 335, 420 and 505 high.
        const float height = 250.0f + 85 * step;
        // Places go by the middle of a piece, so adding half the height puts all the stairs on one
        // base line, 40 below the scenery's edge. The middles are at -240, 0 and 240, which leaves
        // gaps of 8 between stairs 232 wide.
        Image& stair =
            Kit::Card(scenery, Place::Bottom({(step - 2) * 240.0f, height / 2 - 40}, {232, height}));
        Kit::Bob(Kit::Icon(stair, Place::Top({0, 112}, {250, 250}), Flame(step)), 8, 2 + 0.3f * step);
        Kit::Body(stair, Place::Top({0, -56}, {200, 64}), step == 1 ? "1 win" : fmt::format("{} wins", step));
        Object& prizes = Kit::RowOf(stair, Place::Top({0, -170}, {220, 120}), -8);
        // The count shown is the step itself, the same number that GetStreakObjects grants for
        // that streak.
        for (const char* booster : kStreakBoosters)
            AddBoosterView(prizes, Place::Sized(108, 130), booster, step);
        Image& flag =
            Kit::Icon(stair, Place::TopLeft({14, 56}, {130, 130}).WithPivot({0.2f, 0}), "streak/flag");
        Kit::Sway(flag);
        // Pushed in step order, because the panel shows a flag by counting through this list.
        panel.flags.push_back(flag.object);
    }
    popup.Message("Win levels in a row to start with free boosters. Lose one and the streak is gone!", 200);

    // Both buttons answer the question that the streak popup waits on, and so bring that popup
    // back.
    popup.MainButton("Continue").Wire(panel, &LevelPanel::Accept);
    popup.close.Wire(panel, &LevelPanel::Cancel);
}

Object& AddBarArea(Object& scenery, StreakFeaturePanel& panel) {
    Object& area = Kit::Group(scenery, Place::Fill(), "Streak");
    Object& badge = Kit::Group(area, Place::Left({150, 0}, {290, 290}), "Badge");
    Kit::Rays(badge, Place::Fill(-130));
    Kit::Bob(badge, 7);
    // Left without a sprite here; ShowStreak sets the flame for the current streak.
    panel.imgStreakIndicator = Kit::Icon(badge, Place::Fill());
    panel.spriteStreakIndicators = FlamesFrom(0);
    panel.objStreakIndicatorParticle = Kit::StarBurst(badge, Place::Fill(-90)).object;
    // Starts hidden, as AnimateBar switches it on only after a rise.
    panel.objStreakIndicatorParticle->SetActive(false);
    // The burst reaches 90 past the badge on each side, so this margin of 90 brings the sparkles
    // back to the badge's own bounds.
    Kit::Sparkles(*panel.objStreakIndicatorParticle, Place::Fill(90));

    Kit::Label(area, Place::Left({470, 105}, {330, 80}), "Win Streak", 56, Kit::Outlined(Kit::kRed));
    const auto bar = Kit::ProgressBar(area, Place::Left({510, 4}, {420, 84}));
    // The bar's fill and label are driven by the panel: the fill by a tween, the label as a count
    // such as 2/3.
    panel.imgStreakFill = bar.fill;
    panel.txtStreak = bar.label;
    Object& prizes = Kit::RowOf(area, Place::Left({510, -102}, {420, 110}), 4);
    Kit::Label(prizes, Place::Sized(200, 100), "Free<br>boosters", Kit::kSmallSize, Kit::Outlined(Kit::kRed));
    for (const char* booster : kStreakBoosters)
        Kit::Icon(prizes, Place::Sized(100, 100), RewardIcon(booster));

    Kit::InfoButton(area, Place::TopRight({-58, -58}, {96, 96}))
        .Wire(panel, &StreakFeaturePanel::OnBtnInfoClicked);
    return area;
}

Object& AddLockedArea(Object& scenery, StreakFeaturePanel& panel) {
    Object& area = Kit::Group(scenery, Place::Fill(), "Locked");
    Kit::Backdrop(area, Kit::kTwilight);
    Image& flame = Kit::Icon(area, Place::Left({160, 0}, {270, 270}), Flame(0));
    Kit::Breathe(flame);
    // A child of the flame, so the lock moves with it as it breathes.
    Kit::Icon(flame, Place::BottomRight({-40, 60}, {120, 120}), "icons/lock");
    Kit::Label(area, Place::Left({520, 60}, {400, 80}), "Win Streak", Kit::kHeadingSize);
    // The {0} must stay in this text, since ShowAreas looks for it to put in the level.
    panel.txtNonStreakFeatureArea =
        Kit::Label(area, Place::Left({520, -46}, {400, 120}), "Unlocks at<br>level {0}");
    return area;
}

// The title is left empty because the panel writes the current level or round into it.
void PopupLayout(Object& root, LevelDifficulty difficulty) {
    const auto popup = LevelPopup(root, {.title = "", .height = 1150}, difficulty);
    AddPeepingNubo(popup, "wave");
    auto& panel = root.Add<StreakFeaturePanel>();
    panel.txtLevel = popup.title;
    // Only the recipe is stored; the explanation is built when the player, or the tutorial, asks
    // for it.
    panel.infoPanel = {"StreakFeatureInfoPanel", InfoLayout};
    panel.rewardIndicatorOfLevelDifficulty = AddRewardIndicator(popup, difficulty);

    Object& scenery = AddEventScenery(popup, Kit::kSunset, 340);
    // Both areas fill the same scenery, and ShowAreas keeps just one of them active, by the
    // player's level.
    panel.objStreakFeatureFillArea = AddBarArea(scenery, panel);
    panel.objNonStreakFeatureArea = AddLockedArea(scenery, panel);

    auto& play = popup.MainButton("Play");
    AddBoosterChoice(root, popup.paper, Place::Bottom({0, 195}, kBoosterChoiceSize), play);
    play.Wire(panel, &StreakFeaturePanel::OnBtnPlayClicked);
    popup.close.Wire(panel, &StreakFeaturePanel::Hide);
    BackgroundButton(popup).Wire(panel, &StreakFeaturePanel::Hide);
}

Template PopupOf(LevelDifficulty difficulty) {
    // The difficulty is captured by value, because the layout runs long after this call has
    // returned.
    return {"StreakFeaturePanel", [difficulty](Object& root) { PopupLayout(root, difficulty); }};
}

}  // namespace

void AddStreakPopups(const MenuUi& menu) {
    using enum LevelDifficulty;
    // EASY serves as the default, so the table below needs entries for the two harder levels
    // alone.
    menu.play.defaultSelectBooster = PopupOf(EASY);
    menu.play.selectBoosters = {{HARD, PopupOf(HARD)}, {EXTRAHARD, PopupOf(EXTRAHARD)}};
}

void StreakFailLayout(Object& root, Leaving leaving) {
    const auto popup = LevelPopup(root, {.title = "Are You Sure?", .height = 1300, .footer = 390});
    auto& panel = root.Add<StreakFailPanel>();
    // This one flag sets both the word on the red button and the scene that the button loads.
    panel.isQuitPanel = leaving == Leaving::Quit;
    // The picture and the booster row start empty, and the panel's OnEnable fills them from the
    // streak.
    panel.imgStreakIndicator = popup.Hero({}, 340);
    panel.spriteStreakIndicators = FlamesFrom(1);
    panel.contentParent = Kit::RowOf(popup.paper, Place::BottomBand(200, 150));
    popup.Message("You will lose your streak!", 90);

    Object& buttons = Kit::ColumnOf(popup.footer, Place::Fill(), 8);
    Button& stay = Kit::TextButton(buttons, Place::Sized(560, 170), "Continue");
    Kit::TextButton(buttons, Place::Sized(560, 170), panel.isQuitPanel ? "Quit" : "Restart", Kit::kRed)
        .Wire(panel, &StreakFailPanel::OnBtnQuitClicked);
    Button& background = BackgroundButton(popup);
    // The plain background button lacks the click response that a PushButton gives by itself, so
    // it is added here.
    background.onClick.Subscribe(panel, UIManager::ClickFeedback);
    // The close button and a tap beside the window count as staying, so only the red button gives
    // up the level.
    for (Button* button : std::initializer_list<Button*>{&stay, &popup.close, &background}) {
        button->Wire(panel, &StreakFailPanel::OnBtnContinueClicked);
    }
}

}  // namespace Systems
