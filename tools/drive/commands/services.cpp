// Commands that reach the outside services.
#include "drive/commands.h"
#include "engine/base/json_fields.h"
#include "platform/analytics/journal.h"
#include "platform/online/online.h"

namespace Drive {

Json DbCommand(Driver&, Arguments arguments) {
    const std::string instance = arguments.Word();
    const std::string path = arguments.Word();
    if (arguments.IsEmpty()) return Json::Object({{"value", Online::ReadDatabase(instance, path)}});
    Online::WriteDatabase(instance, path, Json::Parse(arguments.Rest()));
    return {};
}

Json EventsCommand(Driver&, Arguments) {
    return Json::Object({{"events", ToJson(Journal::Take())}});
}

Json OnlineCommand(Driver&, Arguments arguments) {
    const std::string state = arguments.Word();
    if (state == "drop") {
        Online::Client().network.DropTransfers();
        return {};
    }
    if (state != "on" && state != "off") Fail("online takes on, off or drop");
    Online::Client().network.SetOnline(state == "on");
    return {};
}

}  // namespace Drive
