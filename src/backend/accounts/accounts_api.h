// The REST calls on accounts. Each is one transaction; a refusal is {"error": {"code", "message"}}.
#pragma once

#include "backend/accounts/accounts.h"

namespace Backend {

// The provider of the test login, by the name the hosted services give it.
inline constexpr std::string_view kSocialProvider = "facebook.com";

class AccountsApi {
public:
    AccountsApi(Sql& sql, Accounts& accounts, Tokens& tokens, std::string project, Clock now)
        : _sql(sql),
          _accounts(accounts),
          _tokens(tokens),
          _project(std::move(project)),
          _now(std::move(now)) {}

    Response Handle(const std::string& verb, const std::string& body);
    Response Refresh(const std::string& body);
    Response SocialLogin(const std::string& body);

private:
    struct Caller {
        Account account;
        int64_t signedInAt;
    };

    Response Answer(const std::function<Value()>& call);
    Caller Identify(const Value& request);
    Value StartSession(Account account);
    Session SessionOf(const std::string& account, int64_t signedInAt);
    Value Describe(const Account& account);

    Value SignInWithIdp(const Value& request);
    Value Update(const Value& request);
    Value Delete(const Value& request);

    Sql& _sql;
    Accounts& _accounts;
    Tokens& _tokens;
    std::string _project;
    Clock _now;
};

}  // namespace Backend
