// The players' accounts, and the identities of the test social login that can be linked to them.
#pragma once

#include <optional>
#include <string>

#include "backend/accounts/tokens.h"

namespace Backend {

struct Account {
    std::string id;
    std::string displayName;
    std::string photoUrl;
    int64_t createdAt = 0;
    int64_t lastLoginAt = 0;
};

struct Identity {
    std::string id;
    std::string name;
};

class Accounts {
public:
    Accounts(Sql& sql, Tokens& tokens, Clock now);

    Account Create();
    std::optional<Account> Find(const std::string& id);
    void Save(const Account& account);
    void Delete(const std::string& id);

    // The first login under a name registers it. Nothing for a wrong password.
    std::optional<Identity> LogIn(const std::string& name, const std::string& password);

    void Link(const std::string& identity, const std::string& account);
    void Unlink(const std::string& account);
    std::optional<Identity> LinkedIdentity(const std::string& account);
    std::string LinkedAccount(const std::string& identity);  // Empty when there is none.

    // An account holds an identity from linking it until another account does, also when it has unlinked or
    // been deleted meanwhile: that is when the game uploads or removes the server copy.
    bool Holds(const std::string& account, const std::string& identity);

    // Whether the account holds an identity that the other held before it.
    bool Succeeds(const std::string& account, const std::string& other);

private:
    Sql& _sql;
    Tokens& _tokens;
    Clock _now;
};

}  // namespace Backend
