// Tokens and fresh ids. Id tokens, and the test login's credentials, are RS256 JWTs as the hosted issuer's,
// signed with a key that the backend publishes in the issuer's form; refresh and installation tokens are
// the backend's own, signed with a secret. Both keys are kept in the database, so a token needs no storage;
// a seed makes every id and refresh token repeatable.
#pragma once

#include <chrono>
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
    std::string name;      // The profile's display name; empty until one is set.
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

    // The stored key, read when first needed. Making one takes a good part of a second, so it is made then
    // too, and not by every start of a backend that may never sign a token.
    const SigningKey& Key() const;

    std::string Sign(TokenKind kind, const std::string& claims) const;
    std::optional<Claims> VerifySocial(const std::string& token) const;

    Sql& _sql;
    std::string _project;
    Clock _now;
    std::string _secret;
    mutable SigningKey _key;
    PublishedKeysVerifier _verifier;
};

}  // namespace Backend
