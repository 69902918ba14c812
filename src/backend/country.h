// The country lookup. A backend of this size serves one region, so it tells every caller its own country.
#pragma once

#include <string>

namespace Backend {

// The lookup's JSON answer: the country that was set, else the locale's, else "US".
std::string CountryAnswer(const std::string& setting);

}  // namespace Backend
