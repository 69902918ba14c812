// The keys, addresses and links of a build. content/settings.conf holds and explains the defaults; a file
// of that name in the data folder overrides them, with each value that has its default's form (others are
// reported and left out). Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace Platform::Settings {

// Asking for a name that has no default is a fault.
std::string Text(std::string_view name);
double Number(std::string_view name);
std::string Default(std::string_view name);  // The build's own value, whatever the data folder says.
bool Flag(std::string_view name);

// For this run only: command-line options and tests.
void Override(std::string_view name, std::string value);

}  // namespace Platform::Settings
