// Who may read and write what. Whatever no rule speaks of is open to every signed-in player.
#pragma once

#include "backend/accounts/accounts.h"
#include "backend/database/store.h"

namespace Backend {

class Rules {
public:
    Rules(Store& store, Accounts& accounts) : _store(store), _accounts(accounts) {}

    bool MayRead(const std::string& user, const Path& path) const;

    // Writes and then judges each record that changed, so a write from above gets round no rule. On false,
    // the caller rolls its transaction back.
    bool TryWrite(const std::string& user, const Trees& writes) const;

private:
    struct Change {
        const std::string& user;
        const Path& path;
        const Value& before;
        const Value& after;
    };

    bool MayChangeBoardEntry(const Change& change) const;
    bool MayChangeMessage(const Change& change) const;

    Store& _store;
    Accounts& _accounts;
};

}  // namespace Backend
