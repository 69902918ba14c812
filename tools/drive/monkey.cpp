#include "drive/monkey.h"

#include <deque>
#include <map>
#include <set>

#include <fmt/ranges.h>

#include "core/record/data_manager.h"
#include "core/record/player_data_state.h"
#include "drive/auto_player.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/object/frame.h"
#include "engine/object/screen.h"
#include "engine/text/input_field.h"
#include "platform/online/online.h"

namespace Drive {
namespace {

constexpr size_t kDeedsRemembered = 12;
constexpr float kLongestJumpDays = 40;
constexpr float kYearInDays = 365;
constexpr int kLongTextLength = 10'000;
constexpr int kWatchedFrames = 20;  // After a deed, for controls that come and go.
constexpr const char* kKeys[] = {"Enter", "Escape", "Backspace", "Left"};
constexpr const char* kWords[] = {"Owls",          "a",    "   ",       "<color=#ff0000>x",
                                  "Совы 🦉", "{0}{", "a/b.c#$[]", "-99999999999"};
// What players paste into a name or a chat line: emoji joined by zero-width joiners, flags and skin tones,
// right-to-left text with its marks, combining accents, and one line of ten thousand characters.
constexpr const char* kHardTexts[] = {"👨‍👩‍👧‍👦🏳️‍🌈👍🏽🦉",
                                      "مرحبا بالعالم",
                                      "שלום עולם 123",
                                      "\u202Eevil\u202C",
                                      "Z̴̧̛a̷l̸g̶o̵",
                                      "\xF0\x9F\xA6\x89 مرحبا abc"};

std::string LongText(RandomSource& random) {
    constexpr const char* kPieces[] = {"a", "🦉", "ש", "م", " ", "W", "\u0301"};
    std::string text;
    for (int count = 0; count < kLongTextLength; ++count) text += random.Pick(kPieces);
    return text;
}

class Monkey {
public:
    explicit Monkey(Driver& driver) : _driver(driver) {}

    void Step(int number) {
        Act();
        if (_random.Chance(0.25f)) TapWhatComesAndGoes();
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
        if (roll < 92) return TypeSomething();
        if (roll < 94) return Do(fmt::format("key {}", _random.Pick(kKeys)));
        if (roll < 96) return ChangeConnection();
        const bool goesAway = roll < 99;
        if (goesAway) Do("pause");
        const float longest = _random.Chance(0.1f) ? kYearInDays : kLongestJumpDays;
        const float days = (longest == kYearInDays ? 1 : std::pow(_random.Value(), 6.0f)) * longest *
                           (_random.Chance(0.2f) ? -1 : 1);
        Do(fmt::format("clock {:+.0f}", TimeSpan::FromDays(days).TotalSeconds()));
        if (goesAway) Do("resume");
    }

    // Into a text field when there is one: the words, the hard texts or the long one.
    void TypeSomething() {
        const std::vector<ScreenItem> fields = TextFields();
        if (!fields.empty() && _random.Chance(0.7f)) {
            const ScreenItem& field = _random.Pick(fields);
            Remember("tap " + field.object->name);
            _driver.Tap(field.tapPixel);
        }
        const int kind = _random.Range(0, 10);
        std::string text = kind < 5   ? std::string(_random.Pick(kWords)) + "x"
                           : kind < 9 ? std::string(_random.Pick(kHardTexts))
                                      : LongText(_random);
        Remember(fmt::format("type {:.40}", text));
        _driver.Type(std::move(text));
        if (_random.Chance(0.5f)) Do("key Enter");
    }

    std::vector<ScreenItem> TextFields() const {
        std::vector<ScreenItem> fields = _driver.TappableControls();
        std::erase_if(fields, [](const ScreenItem& item) {
            return !item.control || !dynamic_cast<InputField*>(item.control.Get());
        });
        return fields;
    }

    // Off, back on, or lost in the middle of whatever requests are in flight, a few frames after the deed
    // that sent them.
    void ChangeConnection() {
        const int roll = _random.Range(0, 10);
        if (roll < 5) {
            for (int frames = _random.Range(0, 4); frames > 0; --frames) _driver.Step();
            return Do("online drop");
        }
        Do(Online::Client().network.IsOnline() && roll < 8 ? "online off" : "online on");
    }

    // A tap in the very frame that a control appears, or at the place of one in the frame that it goes, as
    // impatient players tap through every animation.
    void TapWhatComesAndGoes() {
        std::map<std::string, Vec2> before = TappablePixels();
        for (int frame = 0; frame < kWatchedFrames; ++frame) {
            _driver.Step();
            std::map<std::string, Vec2> now = TappablePixels();
            for (const auto& [name, pixel] : now) {
                if (before.contains(name)) continue;
                Remember("tap as it comes " + name);
                return _driver.Tap(pixel);
            }
            for (const auto& [name, pixel] : before) {
                if (now.contains(name)) continue;
                Remember("tap as it goes " + name);
                return _driver.Tap(pixel);
            }
            before = std::move(now);
        }
    }

    std::map<std::string, Vec2> TappablePixels() const {
        std::map<std::string, Vec2> pixels;
        for (const ScreenItem& control : _driver.TappableControls())
            pixels.emplace(control.object->name, control.tapPixel);
        return pixels;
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
