// The country lookup. A backend of this size serves one region, so it tells every caller its own country.
#pragma once

#include <functional>
#include <string>

#include "backend/base/message.h"

namespace Backend {

// The function "verifyIDToken": a POST of a form whose "auth_token" is the caller's id token enciphered with
// the game's save key, answered with {"data": {"country", "region", "city", "cityLatLong", "userIP"}}, the
// country being the one that was set, else the locale's, else "US". As the hosted function does, it refuses
// a token that it cannot decipher with `saveKey` or that `isSignedIn` does not take.
Response CountryLookup(const Request& request, const std::string& setting, const std::string& saveKey,
                       const std::function<bool(const std::string& idToken)>& isSignedIn);

}  // namespace Backend
