// The digests the backend needs. Every result is hexadecimal text.
#pragma once

#include <string>
#include <string_view>

namespace Backend {

std::string Digest(std::string_view text);
std::string Signature(std::string_view key, std::string_view text);
std::string HashPassword(std::string_view password, std::string_view salt);
std::string RandomKey();

// Takes the same time wherever the two differ.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace Backend
