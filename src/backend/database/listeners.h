// The open event streams. Those with the same query share one read, and are sent only the children that
// changed.
#pragma once

#include <list>
#include <memory>

#include "backend/database/rules.h"

namespace Backend {

class Listeners {
public:
    Listeners(Store& store, const Rules& rules, Clock now)
        : _store(store), _rules(rules), _now(std::move(now)) {}

    std::shared_ptr<EventStream> Add(const Query& query, const Claims& claims);
    void Announce(const Trees& writes);
    void KeepAlive();

private:
    struct Listener {
        std::weak_ptr<EventStream> stream;
        Claims claims;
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
    Clock _now;
    std::list<Audience> _audiences;
};

}  // namespace Backend
