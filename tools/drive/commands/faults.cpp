// Commands that make the device fail under the game: its storage, or the process itself at a chosen moment.
#include "drive/commands.h"
#include "platform/device/kill_points.h"
#include "platform/storage/files.h"

namespace Drive {

// `arm save 2` arms the second pass of "save", and `arm save` the first. An unknown moment fails
// before anything is armed.
Json ArmCommand(Driver&, Arguments arguments) {
    const std::string moment = arguments.Word();
    constexpr std::string_view kMoments[] = {"write", "save", "purchase", "reward", "help", "team", "now"};
    if (std::ranges::find(kMoments, moment) == std::end(kMoments)) Fail("There is no moment {}", moment);
    const int pass = arguments.IsEmpty() ? 1 : static_cast<int>(arguments.Number());
    // The number has already been cut to a whole one, so 0.9 has become 0 and fails here.
    if (pass < 1) Fail("The pass is counted from 1");
    KillPoints::Arm(moment, pass);
    // The command passes this moment itself, so no play is needed to reach it.
    if (moment == "now") KillPoints::Pass(moment);
    return {};
}

Json StorageCommand(Driver&, Arguments arguments) {
    const std::string state = arguments.Word();
    if (state == "ok") {
        FailWritesAfter(std::nullopt);
    } else if (state == "full") {
        // `storage full 3` lets three more writes succeed; a bare `storage full` lets none.
        FailWritesAfter(arguments.IsEmpty() ? 0 : static_cast<int>(arguments.Number()));
    } else {
        Fail("storage takes ok, or full and the writes that still succeed");
    }
    return {};
}

}  // namespace Drive
