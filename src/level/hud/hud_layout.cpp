/*
 * Builds the objects around the heap and hooks their components to each other. AddHud makes the
 * top bar first, since the label, the countdown, the counters and the pause button hang from it,
 * while the mascot and the booster offer go straight on the screen. The Timer made with the
 * countdown is passed on to the mascot, so both follow the same clock.
 */
#include "level/hud/hud_layout.h"

#include "core/timer/flashing_timer_text.h"
#include "economy/currencies/currencies_layout.h"
#include "economy/rewards/booster_view.h"
#include "kit/kit.h"
#include "level/hud/game_interface_updater.h"
#include "level/hud/game_ui_manager.h"
#include "level/hud/level_timer_ui.h"
#include "level/hud/nubo_in_game_animation_manager.h"
#include "level/hud/radial_bar_booster.h"
#include "level/panels/level_panel.h"
#include "level/panels/pause_panel.h"
#include "level/records/level_data.h"

namespace Systems {
namespace {

constexpr float kTopBarHeight = 150;
constexpr Color kPlate = Color::Hex(0x14123F, 0.78f);

void AddLevelLabel(Object& bar) {
    const Image& plate = Kit::Pill(bar, Place::Left({176, -4}, {284, 80}), kPlate);
    auto& updater = plate.object.Add<GameInterfaceUpdater>();
    updater.levelText =
        Kit::Label(plate.object, Place::Fill({24, 8, 24, 8}), "", 44, Kit::kOnDark).SingleLine();
    AddDifficultyTag(plate.object, Place::Top({0, 4}, {0, 46}), LevelData::CurrentDifficulty());
}

Timer& AddCountdown(Object& bar) {
    Object& plate = Kit::Pill(bar, Place::Centre({24, -4}, {300, 92}), kPlate).object;
    plate.name = "Countdown";
    auto& countdown = plate.Add<LevelTimerUI>();
    // LevelTimerUI subscribes to this timer in its Awake, so the field has to be filled before
    // that runs.
    countdown.timer = plate.Add<Timer>();
    countdown.clock = Kit::Icon(plate, Place::Left({14, 4}, {116, 116}), "icons/clock").object;
    countdown.timerText = Kit::Label(plate, Place::Fill({78, 0, 22, 0}), "", 60, Kit::kOnDark).SingleLine();
    auto& warning = plate.Add<FlashingTimerText>();
    warning.flashingText = countdown.timerText;
    warning.timeLimit = 15;
    return *countdown.timer;
}

void AddBoosterOffer(Object& screen) {
    auto& button = Kit::BareButton(screen, Place::Bottom({446, 296}, {144, 144}), "BoosterOffer");
    Object& face = *button.face;
    auto& offer = button.object.Add<RadialBarBooster>();
    offer.rewardedBoosterButton = button;
    offer.glowImage = Kit::Rays(face, Place::Fill(-55)).object;
    // Stacked from the back: the gold disc is inset by 5 and the navy one over it by 18, which
    // leaves a gold ring 13 units wide to show the charge.
    Kit::Shape(face, Place::Fill(), "ui/disc", Kit::kNavy.edge);
    offer.fill = Kit::Shape(face, Place::Fill(5), "ui/disc", Kit::kGold.top);
    offer.fill->fill = Image::Fill::Clockwise;
    offer.fill->fillAmount = 0;
    Kit::Shape(face, Place::Fill(18), "ui/disc", Kit::kNavy.top);
    offer.rewardHolder = Kit::Group(face, Place::Fill(24), "Boosters");
    // RadialBarBooster finds an icon by the key of an unlocked booster and lower-cases its name to
    // choose the advert, so "TimeBooster" has to keep the name that becomes "timebooster".
    for (const char* key : {"Hint", "Magnet", "TimeBooster", "Bomb"}) {
        Image& icon = Kit::Icon(*offer.rewardHolder, Place::Fill(), RewardIcon(key));
        icon.object.name = key;
        icon.object.Add<RewardItemEffect>(icon);
        // Hidden until its turn comes, as BeginCharging shows just the icon that is next.
        icon.object.SetActive(false);
    }
    Kit::Icon(face, Place::BottomRight({-18, 16}, {66, 66}), "icons/video");
}

}  // namespace

HudParts AddHud(Object& screen) {
    Object& bar = Kit::Group(screen, Place::TopBand(kTopBarHeight).WithPivot(Vec2(0.5f)), "TopBar");
    bar.Add<GameUIManager>();
    AddLevelLabel(bar);
    AddMascot(screen, AddCountdown(bar));
    Object& counters = Kit::ColumnOf(bar, Place::Right({-245, -4}, {150, 140}), 10);
    AddGemBadge(counters, Place::Sized(150, 62));
    AddBoosterOffer(screen);

    auto& pause = Kit::SquareButton(bar, Place::Right({-90, -6}, {112, 112}), Kit::Glyph("pause"));
    pause.tapMargin = 16;
    pause.Wire(bar.Add<InGamePanel>(), &InGamePanel::PauseGame);
    return {bar, pause, counters};
}

}  // namespace Systems
