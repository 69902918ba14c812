#include "platform/device/settings.h"

#include <map>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace Platform::Settings {
namespace {

using namespace Engine;
using Values = std::map<std::string, std::string, std::less<>>;

constexpr std::string_view kDefaults =
#include "default_settings.inc"
    ;

Values ParseLines(std::string_view text) {
    Values values;
    for (const std::string& rawLine : Split(text, '\n')) {
        const std::string_view line = Trim(rawLine);
        const size_t equals = line.find('=');
        if (line.starts_with('#') || equals == line.npos) continue;
        values[std::string(Trim(line.substr(0, equals)))] = Trim(line.substr(equals + 1));
    }
    return values;
}

Values Load() {
    Values values = ParseLines(kDefaults);
    for (const auto& [name, value] : ParseLines(ReadFile(DataFolder::File("settings.conf")).data)) {
        if (!values.contains(name)) Log::Warning("settings.conf: there is no setting named {}", name);
        values[name] = value;
    }
    return values;
}

Values& Current() {
    static Values values = Load();
    return values;
}

}  // namespace

std::string Text(std::string_view name) {
    const auto found = Current().find(name);
    if (found != Current().end()) return found->second;
    Log::Fault(fmt::format("There is no setting named {}", name));
    return {};
}

double Number(std::string_view name) {
    return ParseNumber(Text(name)).value_or(0);
}

bool Flag(std::string_view name) {
    return Text(name) == "true";
}

void Override(std::string_view name, std::string value) {
    Current()[std::string(name)] = std::move(value);
}

}  // namespace Platform::Settings
