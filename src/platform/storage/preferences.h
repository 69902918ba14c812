// A few small values that belong to the device and not to the player's record. Every change is saved at once.
#pragma once

#include <string>
#include <string_view>

namespace Platform::Preferences {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);

}  // namespace Platform::Preferences
