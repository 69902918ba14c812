/*
 * Plays the game by queueing pointer, text and key input and then running frames. Waiting and
 * gestures alike go through Step, the one place here that advances the virtual clock and runs a
 * frame. Input is stamped with the time at which it is pushed and needs a later step to take
 * effect, so each gesture ends with one. Targets are looked up in a fresh list of screen items,
 * and failures are thrown as DriveError. Start comes first, as the rest acts on the app it starts.
 */
#include "drive/driver.h"

#include <fmt/ranges.h>

#include "app/app.h"
#include "core/scenes/scene_loading_manager.h"
#include "engine/base/build.h"
#include "engine/base/enum_names.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/object/frame.h"
#include "engine/ui/screen_items.h"
#include "level/records/level_data.h"
#include "platform/device/clock.h"
#include "platform/online/online.h"

namespace Drive {
namespace {

constexpr int kTapFrames = 3;

// A script cannot write a line break, and should not have to know the padding.
std::string OneLine(const std::string& text) {
    return std::string(Trim(ReplaceAll(text, "\n", " ")));
}

}  // namespace

void Driver::Start(const Options& options) {
    areDeveloperAidsOn = true;
    Prepare(options);
    StartApp();
    // Level 0 means no level is to be entered, so the caller runs the first frame.
    if (options.level == 0) return;
    UntilScene(kMenuScene.name);
    if (LevelData::HasPlayedEveryLevel())
        Fail("There is no level {}: the last one is {}", options.level, LevelData::maxLevelNumber);
    // This takes the index of the game scene, not a level number; the options went to Prepare
    // above.
    SceneLoadingManager::Instance()->FadeToLevel(kGameScene.index);
    UntilScene(kGameScene.name);
}

void Driver::Close() {
    // Pausing comes first, while the game is still connected.
    Pause();
    Online::Disconnect();
}

void Driver::Step(int sixtieths) {
    // A sixtieth of a second is no whole number of ticks, but sixty steps must make exactly one second.
    static int64_t steps = 0;
    // Each step lasts the difference between two rounded totals, so rounding does not add up. If a
    // second had 100 ticks, the first three steps would last 1, 2 and 2: together exactly a
    // twentieth of a second.
    const int64_t before = steps * kTicksPerSecond / kFrameRate;
    steps += sixtieths;
    Clock::Advance(TimeSpan(steps * kTicksPerSecond / kFrameRate - before));
    // Step(3) runs one frame of 0.05 seconds, not three frames. The callbacks below are called
    // even while the app is paused.
    if (!Frame::IsPaused()) Frame::Run(float(sixtieths) / kFrameRate);
    if (afterEachStep) afterEachStep();
    if (betweenSteps) betweenSteps();
}

void Driver::Wait(float seconds) {
    // Rounds to the nearest frame: 0.01 seconds runs one, 0.008 none.
    for (int left = RoundToInt(seconds * kFrameRate); left > 0; --left) Step();
}

void Driver::Until(const std::function<bool()>& condition, std::string_view what, float patience) {
    // The condition is tested before each step and once after the last, so one that already holds
    // costs no time. A patience of 1 allows 60 steps and 61 tests.
    for (int left = RoundToInt(patience * kFrameRate); !condition(); --left) {
        if (left <= 0) FailShowing(fmt::format("Waited in vain for {}", what));
        Step();
    }
}

void Driver::UntilScene(std::string_view name) {
    Until([&] { return Scenes::CurrentName() == name && !IsLoading(); }, fmt::format("the scene {}", name));
}

void Driver::UntilText(std::string_view text) {
    Until([&] { return !IsLoading() && Shows(text); }, fmt::format("the text {}", text));
}

bool Driver::Shows(std::string_view text) const {
    return std::ranges::any_of(Texts(),
                               [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

std::vector<std::string> Driver::Texts() const {
    std::vector<std::string> texts;
    for (const ScreenItem& item : ListScreenItems()) {
        // Entries that are controls themselves are left out, so Shows and UntilText do not search
        // them.
        if (!item.control) texts.push_back(OneLine(item.text));
    }
    return texts;
}

bool Driver::IsLoading() const {
    return SceneLoadingManager::Instance()->IsShowing();
}

std::optional<Vec2> Driver::FindTappable(std::string_view textOrName) const {
    std::optional<Vec2> onControl;
    std::optional<Vec2> inTheOpen;  // A text on no control, such as "Tap to continue".
    for (const ScreenItem& item : ListScreenItems()) {
        // The whole text or name must match, unlike in Shows: "Play" does not find "Play again".
        if (OneLine(item.text) != textOrName && item.object->name != textOrName) continue;
        if (item.tappable) {
            // Later matches replace earlier ones, so the last in the list wins. A tappable control
            // is preferred to open text wherever each is listed.
            onControl = item.tapPixel;
        } else if (!item.control && !ControlAt(item.pixels.Centre())) {
            inTheOpen = item.pixels.Centre();
        }
    }
    return onControl ? onControl : inTheOpen;
}

std::vector<ScreenItem> Driver::TappableControls() const {
    std::vector<ScreenItem> items = ListScreenItems();
    std::erase_if(items, [](const ScreenItem& item) { return !item.control || !item.tappable; });
    return items;
}

void Driver::FailShowing(std::string_view complaint) const {
    std::vector<std::string> names;
    for (const ScreenItem& control : TappableControls()) names.push_back(control.object->name);
    Fail("{}; {} shows {} and offers {}", complaint, Scenes::CurrentName(), Texts(), names);
}

void Driver::Tap(std::string_view textOrName) {
    const auto pixel = FindTappable(textOrName);
    if (!pixel) FailShowing(fmt::format("{} is hidden, covered or off", textOrName));
    Tap(*pixel);
}

void Driver::Tap(Vec2 pixel) {
    Input::PushPointerDown(pixel, Time::UnscaledNow());
    // The press is held for three frames and the release is handled in a fourth.
    for (int i = 0; i < kTapFrames; ++i) Step();
    Input::PushPointerUp(pixel, Time::UnscaledNow());
    Step();
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    Input::PushPointerDown(from, Time::UnscaledNow());
    // At least one frame, so that a drag of 0 seconds still moves and the division below is sound.
    const int frames = std::max(1, RoundToInt(seconds * kFrameRate));
    for (int i = 1; i <= frames; ++i) {
        Step();
        // Over 30 frames the moves go to 1/30, 2/30 and so on, and the last lands exactly on the
        // end point.
        Input::PushPointerMove(Lerp(from, to, float(i) / float(frames)), Time::UnscaledNow());
    }
    // Lets the game see the last move before the finger lifts.
    Step();
    Input::PushPointerUp(to, Time::UnscaledNow());
    Step();
}

void Driver::Type(std::string text) {
    Input::PushText(std::move(text));
    Step();
}

void Driver::PressKey(std::string_view name) {
    const auto keys = EnumValues<Key>();
    const auto key =
        std::ranges::find_if(keys, [&](Key each) { return EqualsIgnoreCase(EnumName(each), name); });
    if (key == keys.end()) Fail("There is no key {}", name);
    Input::PushKey(*key);
    Step();
}

void Driver::Pause() {
    // Drops a press in progress before the app loses focus, so that it is not still held on
    // resuming.
    Input::CancelPointer();
    Frame::SetFocused(false);
    Frame::SetPaused(true);
}

void Driver::Resume() {
    Frame::SetPaused(false);
    Frame::SetFocused(true);
}

Offscreen& Driver::Drawing() {
    // Made on first use, so a run that draws nothing does without it.
    if (!_offscreen) _offscreen = std::make_unique<Offscreen>();
    return *_offscreen;
}

void Driver::Shot(const std::filesystem::path& file) {
    // Runs no step: the picture shows the state that the last one left.
    Drawing().Draw();
    if (!Drawing().Read().SavePng(file)) Fail("Cannot write {}", file.string());
}

}  // namespace Drive
