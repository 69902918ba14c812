// Commands that do what a player's hands do.
#include "drive/commands.h"
#include "engine/base/strings.h"

namespace Drive {

Json TapCommand(Driver& driver, Arguments arguments) {
    // Read from a copy, so that Pixel can still take the same words from the original.
    const std::string target = Arguments(arguments).Rest();
    const auto words = Split(target, ' ');
    // `tap 120 300` is a pixel, while `tap Level 5` looks for that text.
    if (words.size() == 2 && ParseNumber(words[0]) && ParseNumber(words[1])) {
        driver.Tap(arguments.Pixel());
    } else {
        driver.Tap(target);
    }
    return {};
}

Json DragCommand(Driver& driver, Arguments arguments) {
    // Taken in separate statements because C++ does not fix the order in which a call's arguments
    // are evaluated.
    const Vec2 from = arguments.Pixel();
    const Vec2 to = arguments.Pixel();
    driver.Drag(from, to, arguments.Number());
    return {};
}

Json TypeCommand(Driver& driver, Arguments arguments) {
    driver.Type(arguments.Rest());
    return {};
}

Json KeyCommand(Driver& driver, Arguments arguments) {
    driver.PressKey(arguments.Word());
    return {};
}

}  // namespace Drive
