// The country lookup. A backend of this size serves one region, so it tells every caller its own country.
#pragma once

#include <string>

#include "backend/base/message.h"

namespace Backend {

// The function "verifyIDToken": a POST of a form whose "auth_token" is the caller's enciphered id token,
// answered with {"data": {"country", "region", "city", "cityLatLong", "userIP"}}, the country being the one
// that was set, else the locale's, else "US". Unlike the hosted function, it does not decipher the token,
// since the game's save key is not the backend's to hold; it only asks that there is one.
Response CountryLookup(const Request& request, const std::string& setting);

}  // namespace Backend
