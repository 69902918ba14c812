#include "backend/base/id_tokens.h"

#include "backend/base/jwt.h"

namespace Backend {
namespace {

// How far ahead of ours the issuer's clock may be.
constexpr int64_t kClockSkewSeconds = 300;
constexpr size_t kMostChecksKept = 1024;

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

std::optional<Value> PublishedKeysVerifier::SignedBy(const Value& keySet, const std::string& token) const {
    if (keySet != _checkedWith || _checked.size() >= kMostChecksKept) {
        _checked.clear();
        _checkedWith = keySet;
    }
    const auto checked = _checked.find(token);
    if (checked != _checked.end()) return checked->second;
    return _checked[token] = SignedClaims(keySet, token);
}

std::optional<Claims> PublishedKeysVerifier::Verify(const std::string& token) const {
    const auto claims = SignedBy(_keySet(), token);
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
