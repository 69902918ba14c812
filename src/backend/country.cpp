#include "backend/country.h"

#include <cctype>
#include <cstdlib>

#include "backend/base/value.h"

namespace Backend {
namespace {

// Locales are named like "de_AT.UTF-8".
std::string LocaleCountry() {
    for (const char* variable : {"LC_ALL", "LC_ADDRESS", "LANG"}) {
        const char* setting = std::getenv(variable);
        const std::string locale = setting ? setting : "";
        const size_t mark = locale.find('_');
        if (mark == std::string::npos) continue;
        const std::string code = locale.substr(mark + 1, 2);
        if (std::ranges::count_if(code, [](unsigned char c) { return std::isupper(c); }) == 2) return code;
    }
    return "US";
}

}  // namespace

std::string CountryAnswer(const std::string& setting) {
    Value place = {{"country", setting.empty() ? LocaleCountry() : setting}};
    for (const char* unknown : {"region", "city", "cityLatLong", "userIP"}) place[unknown] = "";
    return Value{{"data", place}}.dump();
}

}  // namespace Backend
