// Commands that let time pass, or move it.
#include "drive/commands.h"
#include "platform/device/clock.h"

namespace Drive {

// Half a second runs 30 frames.
Json WaitCommand(Driver& driver, Arguments arguments) {
    driver.Wait(arguments.Number());
    return {};
}

Json UntilCommand(Driver& driver, Arguments arguments) {
    const std::string kind = arguments.Word();
    if (kind == "scene") {
        driver.UntilScene(arguments.Rest());
    } else if (kind == "text") {
        driver.UntilText(arguments.Rest());
    } else {
        Fail("until takes scene NAME or text TEXT");
    }
    return {};
}

// Moves the clock in one jump and runs no frame, unlike `wait`, which plays through every second
// it passes. The game meets the new time at its next step.
Json ClockCommand(Driver&, Arguments arguments) {
    Clock::SetUtc(Clock::UtcNow().AddSeconds(arguments.Number()));
    return {};
}

// A later `wait` still moves the clock, but runs no frames until `resume`.
Json PauseCommand(Driver& driver, Arguments) {
    driver.Pause();
    return {};
}

Json ResumeCommand(Driver& driver, Arguments) {
    driver.Resume();
    return {};
}

}  // namespace Drive
