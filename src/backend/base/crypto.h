// The digests the backend needs. Every result is hexadecimal text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Backend {

std::string Digest(std::string_view text);
std::string Signature(std::string_view key, std::string_view text);
std::string HashPassword(std::string_view password, std::string_view salt);
std::string RandomKey();

// The text that the game enciphers with its save key: two-key TripleDES (ECB, PKCS7) under the key's MD5
// digest, in Base64. Nothing when it was not enciphered so.
std::optional<std::string> DecipherWithSaveKey(std::string_view base64, std::string_view key);

// Takes the same time wherever the two differ.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace Backend
