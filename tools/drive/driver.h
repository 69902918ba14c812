// The real game without a window, on a virtual clock, touched as a player touches it. Positions are pixels
// from the top left. What cannot be done throws DriveError. One driver to a process.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "drive/options.h"
#include "engine/render/offscreen.h"
#include "engine/ui/screen_items.h"

namespace Drive {

struct DriveError : std::runtime_error {
    using runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw DriveError(fmt::format(format, std::forward<Args>(args)...));
}

class Driver {
public:
    static constexpr int kFrameRate = 60;
    static constexpr float kPatience = 60;  // Game seconds.

    // Starts the game; no frame has run yet, unless a level is to be entered.
    void Start(const Options& options = {});
    // As when the player closes the window.
    void Close();

    // Time passes: one frame that lasts that many sixtieths of a second, as a window runs them when it paces
    // itself down. While the app is paused only the clock moves.
    void Step(int sixtieths = 1);
    std::function<void()> afterEachStep;  // For a command that watches what a longer one does.
    // For the platform: the page's driver runs many frames in one call, and lets the browser answer its
    // requests between them.
    std::function<void()> betweenSteps;
    void Wait(float seconds);
    void Until(const std::function<bool()>& condition, std::string_view what, float patience = kPatience);
    // These two also wait for the loading screen to go.
    void UntilScene(std::string_view name);
    void UntilText(std::string_view text);

    // Whether some text in sight contains this one, and all the texts in sight.
    bool Shows(std::string_view text) const;
    std::vector<std::string> Texts() const;
    bool IsLoading() const;

    // The frontmost control with that text or that object name, if a tap would reach it.
    std::optional<Vec2> FindTappable(std::string_view textOrName) const;
    std::vector<ScreenItem> TappableControls() const;
    void Tap(std::string_view textOrName);
    void Tap(Vec2 pixel);
    void Drag(Vec2 from, Vec2 to, float seconds);
    void Type(std::string text);
    void PressKey(std::string_view name);

    void Pause();
    void Resume();

    // Fails, and says what is on the screen.
    [[noreturn]] void FailShowing(std::string_view complaint) const;

    Offscreen& Drawing();
    void Shot(const std::filesystem::path& file);

    // Runs one line of docs/driving.md and gives its answer. Faults in the game fail it.
    Json Run(std::string_view line);

private:
    std::unique_ptr<Offscreen> _offscreen;
};

}  // namespace Drive
