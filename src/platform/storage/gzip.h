// The gzip format, on strings of bytes.
#pragma once

#include <string>
#include <string_view>

namespace Platform {

std::string Gzip(std::string_view data);
std::string Gunzip(std::string_view packed);  // Throws std::runtime_error for anything but a whole stream.

}  // namespace Platform
