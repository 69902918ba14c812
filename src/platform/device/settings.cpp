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

const Values& Defaults() {
    static const Values values = ParseLines(kDefaults);
    return values;
}

bool IsHexadecimal(std::string_view text) {
    return text.find_first_not_of("0123456789abcdefABCDEF") == text.npos;
}

// A value is used only in the form of its default: a number for a number, the same count of hexadecimal
// digits for a key, and never empty where the default is not. A mistyped line must not cost the player
// their save or their connection.
bool HasTheFormOf(std::string_view value, std::string_view fallback) {
    if (fallback.empty()) return true;
    if (value.empty()) return false;
    if (ParseNumber(fallback)) return ParseNumber(value).has_value();
    if (fallback == "true" || fallback == "false") return value == "true" || value == "false";
    if (IsHexadecimal(fallback)) return IsHexadecimal(value) && value.size() == fallback.size();
    return true;
}

Values Load() {
    Values values = Defaults();
    for (const auto& [name, value] : ParseLines(ReadFile(DataFolder::File("settings.conf")).data)) {
        const auto fallback = values.find(name);
        if (fallback == values.end()) {
            Log::Warning("settings.conf: there is no setting named {}", name);
            values[name] = value;
        } else if (!HasTheFormOf(value, fallback->second)) {
            // The value itself may be a key, so it stays out of the log.
            Log::Warning("settings.conf: the value of {} has not the form of its default, which is kept",
                         name);
        } else {
            fallback->second = value;
        }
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

std::string Default(std::string_view name) {
    const auto found = Defaults().find(name);
    return found == Defaults().end() ? std::string() : found->second;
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
