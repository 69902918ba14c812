// The open event streams. Those with the same query share one read, and are sent only the children that
// changed.
#pragma once

#include <list>
#include <memory>

#include "backend/database/access_rules.h"
#include "backend/database/store.h"

namespace Backend {

// The `auth` of the access rules for an ID token: {"uid", "provider", "token": its claims}, with "exp" in
// seconds among the claims. Nothing for a token that is forged, expired or of another kind.
using VerifyIdToken = std::function<std::optional<Value>(const std::string& token)>;

class Listeners {
public:
    Listeners(Store& store, const Rules& rules, VerifyIdToken verify, Clock now)
        : _store(store), _rules(rules), _verify(std::move(verify)), _now(std::move(now)) {}

    // Who sent a request: the rules' auth for the token, which a listener checks again before each event.
    struct Reader {
        std::string token;
        Value auth;
    };

    std::shared_ptr<EventStream> Add(const Query& query, Reader reader);
    void Announce(const Trees& writes);
    void KeepAlive();

private:
    struct Listener {
        std::weak_ptr<EventStream> stream;
        Reader reader;
    };

    struct Audience {
        Query query;
        Value lastSent;
        std::vector<Listener> listeners;
    };

    void Send(Audience& audience, const std::string& event);
    void ForgetClosed();

    Store& _store;
    const Rules& _rules;
    VerifyIdToken _verify;
    Clock _now;
    std::list<Audience> _audiences;
};

}  // namespace Backend
