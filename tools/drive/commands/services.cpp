// Commands that reach the outside services.
#include "drive/commands.h"
#include "engine/base/json_fields.h"
#include "platform/analytics/journal.h"
#include "platform/online/online.h"

namespace Drive {

// A shared backend is read as this player, whose rules apply.
Json ReadShared(Driver& driver, const std::string& instance, const std::string& path) {
    const Task<Snapshot> read = Online::Client().GetDatabase(instance).Root().Child(path).Get();
    // Frames must run for the answer to arrive; after 60 game seconds without one the command
    // fails.
    driver.Until([&] { return !read.IsRunning(); }, "the database's answer");
    return read.Result().Value();
}

// What follows the instance and the path decides: nothing reads the value there, anything else is
// parsed as JSON and written. A trailing `5` writes the number 5.
Json DbCommand(Driver& driver, Arguments arguments) {
    const std::string instance = arguments.Word();
    const std::string path = arguments.Word();
    if (arguments.IsEmpty()) {
        return Json::Object({{"value", Online::IsEmbedded() ? Online::ReadDatabase(instance, path)
                                                            : ReadShared(driver, instance, path)}});
    }
    // Rest keeps blanks, so the JSON may contain spaces.
    Online::WriteDatabase(instance, path, Json::Parse(arguments.Rest()));
    return {};
}

Json EventsCommand(Driver&, Arguments) {
    return Json::Object({{"events", ToJson(Journal::Take())}});
}

Json OnlineCommand(Driver&, Arguments arguments) {
    const std::string state = arguments.Word();
    // Returns before the check below, which knows only the two lasting states.
    if (state == "drop") {
        Online::Client().network.DropTransfers();
        return {};
    }
    if (state != "on" && state != "off") Fail("online takes on, off or drop");
    // Other words have failed by now, so "off" is the only one that gives false.
    Online::Client().network.SetOnline(state == "on");
    return {};
}

}  // namespace Drive
