/*
 * Drives the whole game towards a wanted level by glancing at the screen and doing the one thing
 * that fits: play the level in hand, press a way through a popup, build, or start the next level.
 * PlayTo makes that choice anew on every turn, so no step needs to know what the one before it led
 * to. The result gathers the counts along the way, and the wins in it also decide when a break is
 * due.
 */
#include "drive/campaign.h"

#include <algorithm>

#include "boosters/unlimited/time_mechanic.h"
#include "core/navigation/navigation_controller.h"
#include "core/record/player_data_state.h"
#include "core/scenes/scene_loading_manager.h"
#include "drive/auto_player.h"
#include "economy/lives/life_manager.h"
#include "engine/base/random.h"
#include "engine/object/screen.h"
#include "engine/ui/screen_items.h"
#include "meta/maps/meta_data_manager.h"

namespace Drive {
namespace {

constexpr float kGlanceSeconds = 0.5f;
constexpr float kQuietSeconds = 2;  // Without a popup, before the menu counts as idle.
constexpr int kGlancesBeforeGuessing = 12;
constexpr int kMostGlancesPerLevel = 1500;
constexpr double kHoursPerBreak = 9;
constexpr int kLevelsPerSitting = 15;

// What to press first, by a button's words or name.
constexpr std::string_view kWaysOn[] = {"Accept", "Claim", "CLAIM",       "Collect", "Continue",
                                        "Play",   "Start", "Try Again",   "Give Up", "Quit",
                                        "Resume", "OK",    "CloseAdvert", "close"};

// The number written on a task's row.
int64_t PriceOf(const ScreenItem& task) {
    // Takes the first number that lies within the task. A task without one counts as 0 and so is
    // chosen before those with a price.
    for (const ScreenItem& item : ListScreenItems()) {
        const auto number = ParseInteger(item.text);
        if (number && item.object->IsWithin(*task.object)) return *number;
    }
    return 0;
}

class Campaigner {
public:
    explicit Campaigner(Driver& driver) : _driver(driver) {}

    CampaignResult PlayTo(int level) {
        for (int glances = 0, reached = Player().level;; ++glances) {
            // The exchange hands back the level of the last turn: with 4 remembered and 5 saved, 4
            // differs from 5 and the count starts again. The limit therefore holds for each level,
            // not for the campaign.
            if (std::exchange(reached, Player().level) != Player().level) glances = 0;
            if (glances > kMostGlancesPerLevel)
                _driver.FailShowing(fmt::format("There is no way on at level {}", reached));
            if (IsLevelInHand()) {
                ++(PlayLevel(_driver).result == GameState::Win ? _result.won : _result.lost);
            } else if (!WaitForIdleMenu()) {
                PressOn();
            } else if (MetaDataManager::CheckMetaItemPurchasable() || _driver.FindTappable("NEW AREA")) {
                Build();
            } else if (Player().level >= level) {
                // Reached only with nothing left to build, so a campaign spends what it can before
                // it ends.
                return _result;
            } else {
                StartLevel();
            }
            _driver.Wait(kGlanceSeconds);
        }
    }

private:
    bool IsMenuOpen() const { return kMenuScene.IsCurrent() && _driver.FindTappable("Home"); }

    // Four glances of 0.5 s make up the quiet time. The menu is checked before each and once more
    // at the end, so a popup that covers the Home button during the last wait is noticed too.
    bool WaitForIdleMenu() {
        for (float quiet = 0; quiet < kQuietSeconds; quiet += kGlanceSeconds) {
            if (!IsMenuOpen()) return false;
            if (NavigationController::Instance()->CurrentPanelIndex() != MenuPage::kHome) _driver.Tap("Home");
            _driver.Wait(kGlanceSeconds);
        }
        return IsMenuOpen();
    }

    void Build() {
        _driver.Tap("TaskButton");
        _driver.Wait(1);
        std::vector<ScreenItem> tasks = _driver.TappableControls();
        std::erase_if(tasks, [](const ScreenItem& control) { return control.object->name != "Task"; });
        if (tasks.empty()) return;
        _driver.Tap(std::ranges::min(tasks, {}, PriceOf).tapPixel);
        ++_result.built;
    }

    // A break falls due after 15 wins, then after 30, and lost levels do not count. Going away
    // starts no level: the next turn of PlayTo comes back here and finds the break taken or a life
    // regained.
    void StartLevel() {
        if (_result.won - _wonBeforeBreak >= kLevelsPerSitting) {
            _wonBeforeBreak = _result.won;
            GoAway(TimeSpan::FromHours(kHoursPerBreak));
        } else if (Player().life == 0 && !TimeMechanic::IsInfiniteLife()) {
            GoAway(TimeSpan::FromSeconds(LifeManager::lifeReplenishTime));
        } else {
            _driver.Tap("Play");
        }
    }

    void GoAway(TimeSpan span) {
        // The clock moves between pause and resume, so the game meets the lost time as it would on
        // coming back from the background.
        _driver.Pause();
        Clock::Advance(span);
        _driver.Resume();
    }

    void PressOn() {
        if (_driver.IsLoading()) return;
        if (_driver.FindTappable("Username")) return ChooseName();
        for (std::string_view way : kWaysOn) {
            if (!_driver.FindTappable(way)) continue;
            _fruitlessGlances = 0;
            return _driver.Tap(way);
        }
        // A tutorial leaves one thing to press, and some screens go on a tap anywhere.
        const std::vector<ScreenItem> controls = _driver.TappableControls();
        // A single control is pressed at once. Among several, the first 12 fruitless glances press
        // nothing, which gives the screen time to change, and from the 13th on one is picked at
        // random. Only finding a named way sets the count back.
        if (controls.size() == 1 || (!controls.empty() && ++_fruitlessGlances > kGlancesBeforeGuessing)) {
            _driver.Tap(_random.Pick(controls).tapPixel);
        } else if (controls.empty()) {
            _driver.Tap(Screen::Viewport().Centre());
        }
    }

    // Asked for a name, a player gives one: the panel's Continue refuses an empty field.
    void ChooseName() {
        _driver.Tap("Username");
        _driver.Type("Campaigner");
        _driver.Tap("Continue");
    }

    Driver& _driver;
    RandomSource _random{1};
    CampaignResult _result;
    int _wonBeforeBreak = 0;
    int _fruitlessGlances = 0;
};

}  // namespace

CampaignResult PlayCampaign(Driver& driver, int level) {
    return Campaigner(driver).PlayTo(level);
}

}  // namespace Drive
