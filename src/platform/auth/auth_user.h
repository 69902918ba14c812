// Who is signed in, what proves it, and what can go wrong.
#pragma once

#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/base/json_fields.h"

namespace Platform {

struct ProviderEntry {
    std::string providerId;
    std::string userId;  // At that provider.
    std::string displayName;
    std::string photoUrl;

    JSON_FIELDS(providerId, userId, displayName, photoUrl)
};

// Saved by Auth through JSON_FIELDS and read back at the next start, so a new field must be listed
// there to survive a restart.
struct AuthUser {
    std::string userId;
    std::string displayName;
    std::string photoUrl;
    std::vector<ProviderEntry> providers;
    int64_t createdAt = 0;  // Milliseconds since 1970.
    int64_t lastSignInAt = 0;

    // Follows from the list, so linking a first provider ends it and unlinking the last one brings
    // it back.
    bool IsAnonymous() const { return providers.empty(); }

    JSON_FIELDS(userId, displayName, photoUrl, providers, createdAt, lastSignInAt)
};

struct Credential {
    std::string providerId;
    std::string accessToken;
};

// Auth picks one from the reason in the backend's answer; Failure covers answers with no known
// reason.
enum class AuthErrorCode {
    Failure = 1,
    InvalidCredential = 4,
    RequiresRecentLogin = 9,
    CredentialAlreadyInUse = 10,
    UserNotFound = 14,
    ProviderAlreadyLinked = 15,
    InvalidUserToken = 17,
    NetworkRequestFailed = 19,
    UserMismatch = 22,
    NoSignedInUser = 26,
};

// Callers branch on the code; the text is for people and logs.
struct AuthError : Engine::Failure {
    AuthError(AuthErrorCode code, const std::string& text) : Failure(text), code(code) {}

    AuthErrorCode code;
};

}  // namespace Platform
