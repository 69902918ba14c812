#include "backend/base/id_tokens.h"

#include "backend/base/jwt.h"

namespace Backend {
namespace {

// How far ahead of ours the issuer's clock may be.
constexpr int64_t kClockSkewSeconds = 300;

// Seconds, as the claims count them; null when the claim is missing or no whole number.
std::optional<int64_t> Seconds(const Value& claims, const char* name) {
    const Value& value = Member(claims, name);
    if (!value.is_number_integer() && !value.is_number_unsigned()) return std::nullopt;
    return value.get<int64_t>();
}

}  // namespace

std::string IssuerOf(const std::string& project) {
    return "https://securetoken.google.com/" + project;
}

std::optional<Claims> PublishedKeysVerifier::Verify(const std::string& token) const {
    const auto claims = SignedClaims(_keySet(), token);
    if (!claims) return std::nullopt;
    const int64_t now = _now() / 1000;
    const auto issuedAt = Seconds(*claims, "iat"), expiresAt = Seconds(*claims, "exp");
    const auto signedInAt = Seconds(*claims, "auth_time");
    const std::string subject = TextMember(*claims, "sub");
    if (TextMember(*claims, "aud") != _project || TextMember(*claims, "iss") != IssuerOf(_project) ||
        subject.empty() || subject.size() > 128 || !issuedAt || !expiresAt || !signedInAt ||
        *issuedAt > now + kClockSkewSeconds || *signedInAt > now + kClockSkewSeconds || *expiresAt <= now) {
        return std::nullopt;
    }
    return Claims{subject, *signedInAt * 1000, *expiresAt * 1000, *claims};
}

}  // namespace Backend
