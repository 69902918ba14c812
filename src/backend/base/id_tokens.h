// Checking the account service's id tokens. The database asks an IdTokenVerifier and nothing else, so its
// accounts may live in this backend or with the hosted issuer, and the two can move one at a time.
#pragma once

#include <optional>
#include <string>

#include "backend/base/value.h"

namespace Backend {

struct Claims {
    std::string subject;  // A user id or, in a social token, the id of a social identity.
    int64_t signedInAt = 0;
    int64_t expiresAt = 0;
    Value token;  // Every claim of an id token, as the access rules see it; null in the other kinds.
};

class IdTokenVerifier {
public:
    virtual ~IdTokenVerifier() = default;

    // Nothing for a token that is forged, expired or another project's.
    virtual std::optional<Claims> Verify(const std::string& token) const = 0;
};

// The issuer that a project's id tokens name, and whose published keys check them.
std::string IssuerOf(const std::string& project);

// Checks RS256 tokens against an issuer's key set, as its documentation asks: a published key signed it,
// it names this project as audience and issuer, has a subject, and is neither expired nor from the future
// (allowing for an issuer's clock a few minutes ahead).
class PublishedKeysVerifier : public IdTokenVerifier {
public:
    // The key set is asked for at each check, so that it may change meanwhile.
    PublishedKeysVerifier(std::string project, std::function<Value()> keySet, Clock now)
        : _project(std::move(project)), _keySet(std::move(keySet)), _now(std::move(now)) {}

    std::optional<Claims> Verify(const std::string& token) const override;

private:
    std::string _project;
    std::function<Value()> _keySet;
    Clock _now;
};

}  // namespace Backend
