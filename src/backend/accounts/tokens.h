// Signed tokens and fresh ids. Both come from one key, made at the first start: a token needs no storage,
// and a seeded key makes every id repeatable.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "backend/base/sql.h"

namespace Backend {

enum class TokenKind { Id, Refresh, Social };

inline constexpr std::chrono::seconds kIdTokenLife = std::chrono::hours(1);

struct Claims {
    std::string subject;  // A user id or, in a social token, the id of a social identity.
    int64_t signedInAt = 0;
    int64_t expiresAt = 0;
};

class Tokens {
public:
    Tokens(Sql& sql, Clock now, std::optional<uint64_t> seed);

    std::string Issue(TokenKind kind, const std::string& subject, int64_t signedInAt) const;

    // Nothing for a token that is forged, expired or of another kind.
    std::optional<Claims> Verify(TokenKind kind, const std::string& token) const;

    std::string NewId();

private:
    std::string Sign(TokenKind kind, const std::string& claims) const;

    Sql& _sql;
    Clock _now;
    std::string _key;
};

}  // namespace Backend
