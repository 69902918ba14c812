// RS256 JSON web tokens, and the key sets ({"keys": [JWK...]}) that an issuer publishes to check them.
#pragma once

#include <optional>
#include <string>

#include "backend/base/value.h"

namespace Backend {

std::string NewSigningKey();  // A 2048-bit RSA private key, in PEM.

// The public half of a PEM private key, as a JWK named `keyId`.
Value PublicKey(const std::string& privateKey, const std::string& keyId);

// A self-signed certificate of the key's public half, in PEM, as an issuer also publishes its keys.
std::string Certificate(const std::string& privateKey, const std::string& name);

std::string SignToken(const std::string& privateKey, const std::string& keyId, const Value& claims);

// The claims of a token that one of the set's keys signed with RS256, nothing otherwise. Whether the claims
// themselves are acceptable is for the caller to say.
std::optional<Value> SignedClaims(const Value& keySet, const std::string& token);

std::string Base64Url(std::string_view bytes);
std::optional<std::string> FromBase64Url(std::string_view text);

}  // namespace Backend
