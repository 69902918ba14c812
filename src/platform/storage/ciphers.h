// Digests, ciphers and Base64, on strings of bytes. What cannot be decoded throws CipherError.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform {

struct CipherError : std::runtime_error {
    using runtime_error::runtime_error;
};

std::string Md5(std::string_view data);  // 16 bytes.

std::string ToBase64(std::string_view data);
std::string FromBase64(std::string_view text);

// Two-key TripleDES in ECB mode with PKCS7 padding, under a key of 16 bytes. It is what the country
// lookup speaks; use Seal for anything new.
std::string TripleDesEncrypt(std::string_view data, std::string_view key);
std::string TripleDesDecrypt(std::string_view data, std::string_view key);

// AES-256-GCM: Unseal refuses data that was altered, cut short or sealed under another password. The
// password is hashed but not stretched, so it has to be a long random one.
std::string Seal(std::string_view data, std::string_view password);
std::string Unseal(std::string_view sealed, std::string_view password);

}  // namespace Platform
