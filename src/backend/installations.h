// The installations service, as the hosted one answers: a copy of the game registers the id it made up and
// gets a refresh token for it, which buys short-lived tokens that prove the id to remote configuration.
#pragma once

#include <string_view>

#include "backend/accounts/tokens.h"
#include "backend/base/message.h"

namespace Backend {

class Installations {
public:
    explicit Installations(const Tokens& tokens) : _tokens(tokens) {}

    // POST …/installations, and …/installations/<id>/authTokens:generate: `rest` is what follows
    // "installations".
    Response Handle(const Request& request, std::string_view rest) const;

    bool Proves(const std::string& id, const std::string& token) const;

private:
    Value AuthToken(const std::string& id) const;

    const Tokens& _tokens;
};

// The hosted services' form of a refusal: {"error": {"code", "message", "status"}}.
Response Refused(Status status, const char* code, const std::string& message);

}  // namespace Backend
