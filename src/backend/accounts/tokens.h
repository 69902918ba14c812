// Tokens and fresh ids. Id tokens are RS256 JWTs, as the hosted issuer's, signed with a key that the
// backend publishes in the issuer's form; refresh and social tokens are the backend's own, signed with a
// secret. Both keys are made at the first start: a token needs no storage, and a seed makes every id
// repeatable.
#pragma once

#include <chrono>
#include <future>
#include <optional>
#include <string>

#include "backend/base/id_tokens.h"
#include "backend/base/sql.h"

namespace Backend {

enum class TokenKind { Refresh, Social, Installation, InstallationRefresh };

inline constexpr std::chrono::seconds kIdTokenLife = std::chrono::hours(1);
inline constexpr std::chrono::seconds kInstallationTokenLife = std::chrono::days(7);

// Who an id token is for, and how they signed in.
struct Session {
    std::string user;
    int64_t signedInAt = 0;
    std::string provider;  // Empty for an anonymous player.
    std::string login;     // The id at that provider.
};

class Tokens : public IdTokenVerifier {
public:
    Tokens(Sql& sql, std::string project, Clock now, std::optional<uint64_t> seed);

    std::string IdToken(const Session& session) const;
    std::optional<Claims> Verify(const std::string& idToken) const override;

    std::string Issue(TokenKind kind, const std::string& subject, int64_t signedInAt) const;
    std::optional<Claims> Verify(TokenKind kind, const std::string& token) const;

    // The test login's credential: a JWT whose claims name the identity, as a real provider's would.
    std::string SocialToken(const std::string& identity, const std::string& name) const;

    // The public keys that check the id tokens, as {"keys": [JWK...]}.
    const Value& KeySet() const { return Key().set; }

    // The same keys as certificates, {key id: PEM}, as the issuer also publishes them.
    Value Certificates() const;

    std::string NewId();

private:
    struct SigningKey {
        std::string id, key;
        Value set;
    };

    // Making a key takes a good part of a second, too long to hold up the first frames: a first start makes
    // it on a thread of its own, and the first token that needs it waits for it and stores it.
    const SigningKey& Key() const;

    std::string Sign(TokenKind kind, const std::string& claims) const;
    std::optional<Claims> VerifySocial(const std::string& token) const;

    Sql& _sql;
    std::string _project;
    Clock _now;
    std::string _secret;
    mutable std::future<std::string> _newKey;
    mutable SigningKey _key;
    PublishedKeysVerifier _verifier;
};

}  // namespace Backend
