/*
 * Turns a line of text into a call and its outcome into a JSON answer. Driver::Run hands the line
 * to Perform, which takes the first word as the command's name and leaves the others in Arguments
 * for the command to read in order. Missing or malformed arguments and unknown names end in Fail,
 * and Run turns the exceptions it catches into an answer with an error.
 */
#include "drive/commands.h"

#include <cmath>
#include <map>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace Drive {
namespace {

// clang-format off
const std::map<std::string_view, Json (*)(Driver&, Arguments)> kCommands = {
    {"arm", ArmCommand},
    {"campaign", CampaignCommand},
    {"clock", ClockCommand},
    {"content", ContentCommand},
    {"db", DbCommand},
    {"drag", DragCommand},
    {"events", EventsCommand},
    {"frames", FramesCommand},
    {"heap", HeapCommand},
    {"key", KeyCommand},
    {"league", LeagueCommand},
    {"monkey", MonkeyCommand},
    {"online", OnlineCommand},
    {"pause", PauseCommand},
    {"picking", PickingCommand},
    {"play", PlayCommand},
    {"record", RecordCommand},
    {"resume", ResumeCommand},
    {"screen", ScreenCommand},
    {"screens", ScreensCommand},
    {"settle", SettleCommand},
    {"shot", ShotCommand},
    {"storage", StorageCommand},
    {"tap", TapCommand},
    {"type", TypeCommand},
    {"until", UntilCommand},
    {"wait", WaitCommand},
};
// clang-format on

Json Perform(Driver& driver, std::string_view line) {
    Arguments arguments(line);
    const std::string name = arguments.Word();
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) Fail("There is no command {}", name);
    return command->second(driver, arguments);
}

}  // namespace

Arguments::Arguments(std::string_view text) : _rest(Trim(text)) {}

std::string Arguments::Word() {
    if (IsEmpty()) Fail("An argument is missing");
    // Without a blank the search gives npos, and substr then takes all that is left. From "drag 10
    // 20" this returns "drag" and leaves "10 20".
    const std::string word(_rest.substr(0, _rest.find_first_of(" \t")));
    _rest = Trim(_rest.substr(word.size()));
    return word;
}

double Arguments::Number() {
    const std::string word = Word();
    // A leading plus is cut off before parsing, so "+5" reads as 5. Infinity and NaN are refused
    // even if they parse.
    const auto number = ParseNumber(word.starts_with('+') ? word.substr(1) : word);
    if (!number || !std::isfinite(*number)) Fail("{} is not a number", word);
    return *number;
}

Vec2 Arguments::Pixel() {
    // Read in a statement of its own, because C++ does not fix the order in which a call's
    // arguments are evaluated, and x and y could change places.
    const double x = Number();
    return Vec2(x, Number());
}

std::string Arguments::Rest() {
    if (IsEmpty()) Fail("An argument is missing");
    return std::string(std::exchange(_rest, {}));
}

Json Driver::Run(std::string_view line) {
    Json answer = Json::Object({{"ok", true}});
    // May run twice for one line. The later error replaces the earlier, while members the command
    // has already set stay in the answer.
    const auto fail = [&](std::string error) {
        answer.Set("ok", false);
        answer.Set("error", std::move(error));
    };
    try {
        const Json members = Perform(*this, line);
        for (const auto& [name, value] : members.AsObject()) answer.Set(name, value);
    } catch (const std::exception& error) {
        fail(error.what());
    }
    // A fault is the likelier cause of whatever else went wrong.
    if (const auto faults = Log::TakeFaults(); !faults.empty()) fail("Fault: " + faults.front());
    return answer;
}

}  // namespace Drive
