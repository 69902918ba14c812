// A JSON value as XML text, and back: one element for each member and each item.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace Platform {

std::string ToXml(const Engine::Json& value);
Engine::Json FromXml(std::string_view text);  // Throws JsonError.

}  // namespace Platform
