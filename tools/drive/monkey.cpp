#include "drive/monkey.h"

#include <deque>
#include <set>

#include <fmt/ranges.h>

#include "core/record/data_manager.h"
#include "core/record/player_data_state.h"
#include "drive/auto_player.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/object/frame.h"
#include "engine/object/screen.h"
#include "platform/online/online.h"

namespace Drive {
namespace {

constexpr size_t kDeedsRemembered = 12;
constexpr float kLongestJumpDays = 40;
constexpr const char* kKeys[] = {"Enter", "Escape", "Backspace", "Left"};
constexpr const char* kWords[] = {"Owls",          "a",    "   ",       "<color=#ff0000>x",
                                  "Совы 🦉", "{0}{", "a/b.c#$[]", "-99999999999"};

class Monkey {
public:
    explicit Monkey(Driver& driver) : _driver(driver) {}

    void Step(int number) {
        Act();
        _driver.Wait(_random.Chance(0.1f) ? _random.Range(0.5f, 3.0f) : _random.Range(0.0f, 0.3f));
        if (const auto complaint = Complaint()) {
            _driver.FailShowing(fmt::format("{} at step {}, after {}", *complaint, number, _deeds));
        }
    }

private:
    void Act() {
        // Some sense in a level, or it would never see what follows a win.
        if (IsLevelInHand() && _random.Chance(0.85f) && MakeFairGesture(_driver)) return;
        const int roll = _random.Range(0, 100);
        if (roll < 62) return TapControl();
        if (roll < 78) return Do(fmt::format("tap {}", Anywhere()));
        if (roll < 89)
            return Do(
                fmt::format("drag {} {:.2f}", Anywhere() + " " + Anywhere(), _random.Range(0.02f, 0.6f)));
        if (roll < 92) return Do(fmt::format("type {}x", _random.Pick(kWords)));
        if (roll < 94) return Do(fmt::format("key {}", _random.Pick(kKeys)));
        if (roll < 96)
            return Do(Online::Client().network.IsOnline() && _random.Chance(0.4f) ? "online off"
                                                                                  : "online on");
        const bool goesAway = roll < 99;
        if (goesAway) Do("pause");
        const float days =
            std::pow(_random.Value(), 6.0f) * kLongestJumpDays * (_random.Chance(0.2f) ? -1 : 1);
        Do(fmt::format("clock {:+.0f}", TimeSpan::FromDays(days).TotalSeconds()));
        if (goesAway) Do("resume");
    }

    void TapControl() {
        std::vector<ScreenItem> controls = _driver.TappableControls();
        if (controls.empty()) return Do(fmt::format("tap {}", Anywhere()));
        // Before it calls a screen blocked, it tries each of its controls: a calendar has many inert days.
        if (Time::UnscaledNow() - _lastAnswer > Driver::kPatience / 2) {
            std::vector<ScreenItem> untried = controls;
            std::erase_if(untried,
                          [&](const ScreenItem& item) { return _tried.contains(item.object->name); });
            if (!untried.empty()) controls = std::move(untried);
        }
        const ScreenItem& control = _random.Pick(controls);
        _tried.insert(control.object->name);
        Remember("tap " + control.object->name);
        for (int taps = _random.Chance(0.1f) ? 2 : 1; taps > 0; --taps) _driver.Tap(control.tapPixel);
    }

    std::string Anywhere() {
        const float x = _random.Value() * Screen::Size().x;
        return fmt::format("{:.0f} {:.0f}", x, _random.Value() * Screen::Size().y);
    }

    void Do(const std::string& command) {
        Remember(command);
        const Json answer = _driver.Run(command);
        if (!answer["ok"].AsBool()) Log::Fault(answer["error"].AsString());
    }

    void Remember(std::string deed) {
        _deeds.push_back(std::move(deed));
        if (_deeds.size() > kDeedsRemembered) _deeds.pop_front();
    }

    std::optional<std::string> Complaint() {
        if (const auto faults = Log::TakeFaults(); !faults.empty()) return faults.front();
        for (PlayerDataType key : EnumValues<PlayerDataType>()) {
            if (key < PlayerDataType::customData && DataManager::LoadFromPlayerState(key) < 0) {
                return fmt::format("{} is below zero", EnumName(key));
            }
        }
        if (Player().extraLife < 0) return "extraLife is below zero";
        if (HasAnswered()) {
            _lastAnswer = Time::UnscaledNow();
            _tried.clear();
        }
        if (Time::UnscaledNow() - _lastAnswer > Driver::kPatience) return "Nothing answers";
        return std::nullopt;
    }

    // A level is being played, or there is something else to press than before.
    bool HasAnswered() {
        std::string choices = Scenes::CurrentName();
        for (const ScreenItem& control : _driver.TappableControls()) choices += control.object->name;
        return std::exchange(_choices, choices) != choices || IsLevelInHand();
    }

    Driver& _driver;
    RandomSource _random{Random.Bits()};
    std::deque<std::string> _deeds;
    std::string _choices;
    std::set<std::string> _tried;  // The controls tapped since something last answered.
    double _lastAnswer = Time::UnscaledNow();
};

}  // namespace

void RunMonkey(Driver& driver, int steps) {
    Monkey monkey(driver);
    for (int step = 1; step <= steps; ++step) monkey.Step(step);
    Online::Client().network.SetOnline(true);
}

}  // namespace Drive
