/*
 * Answers a form POST that carries a valid sign-in token with the country this backend reports.
 * The setting wins, and only when it is empty are the process's locale variables read.
 */
#include "backend/country.h"

#include <cctype>
#include <cstdlib>

#include "backend/base/crypto.h"
#include "backend/base/url.h"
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
        // For "de_AT.UTF-8" the mark is at 2 and the code is "AT". A locale such as "C" has no
        // mark, and "x_1" yields too few capitals; both pass to the next variable.
        const std::string code = locale.substr(mark + 1, 2);
        if (std::ranges::count_if(code, [](unsigned char c) { return std::isupper(c); }) == 2) return code;
    }
    return "US";
}

}  // namespace

Response CountryLookup(const Request& request, const std::string& setting, const std::string& saveKey,
                       const std::function<bool(const std::string& idToken)>& isSignedIn) {
    if (request.method != "POST") return {Status::WrongMethod, R"({"error":"Method not allowed"})"};
    const auto token = DecipherWithSaveKey(Field(ParseForm(request.body), "auth_token"), saveKey);
    // The order matters: `*token` is read only after the test before it has shown that deciphering
    // gave a value.
    if (saveKey.empty() || !token || !isSignedIn(*token)) {
        return {Status::Unauthorized, R"({"error":"The sign-in token is not valid"})"};
    }
    Value place = {{"country", setting.empty() ? LocaleCountry() : setting}};
    for (const char* unknown : {"region", "city", "cityLatLong", "userIP"}) place[unknown] = "";
    return {.body = Value{{"data", place}}.dump()};
}

}  // namespace Backend
