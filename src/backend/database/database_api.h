// The REST calls on the database: GET, PUT, PATCH and DELETE on <path>.json, and its event streams.
#pragma once

#include "backend/database/listeners.h"

namespace Backend {

class DatabaseApi {
public:
    DatabaseApi(Sql& sql, Accounts& accounts, const IdTokenVerifier& tokens, Clock now);

    Response Handle(const Request& request, const Url& url);
    std::shared_ptr<EventStream> Listen(const Url& url);
    void KeepAlive() { _listeners.KeepAlive(); }

    Value OperatorRead(const Path& path);
    void OperatorWrite(const Path& path, const Value& value);

private:
    Claims Admit(const Url& url, const Path& path) const;
    Response Put(const std::string& user, const Path& path, const Request& request);
    Response Patch(const std::string& user, const Path& path, const Value& members);
    void Commit(const std::string& user, const Trees& writes);

    Sql& _sql;
    const IdTokenVerifier& _tokens;
    Clock _now;
    Store _store;
    Rules _rules;
    Listeners _listeners;
};

}  // namespace Backend
