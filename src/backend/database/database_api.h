// The REST calls on the database: GET, PUT, POST, PATCH and DELETE on <path>.json, and its event streams.
#pragma once

#include "backend/database/listeners.h"

namespace Backend {

// Who sent an ID token: nothing when it is forged, expired or of another kind.
using VerifyIdToken = std::function<std::optional<Claims>(const std::string& token)>;

class DatabaseApi {
public:
    DatabaseApi(Sql& sql, Accounts& accounts, Tokens& tokens, VerifyIdToken verify, Clock now);

    Response Handle(const Request& request, const Url& url);
    std::shared_ptr<EventStream> Listen(const Request& request, const Url& url);
    void KeepAlive() { _listeners.KeepAlive(); }

    Value OperatorRead(const Path& path);
    void OperatorWrite(const Path& path, const Value& value);

private:
    struct Answer {
        Status status = Status::Ok;
        Value value;
        bool withEtag = false;
    };

    Answer Perform(const std::string& user, const std::string& method, const Request& request,
                   const Query& query);
    Claims Admit(const Request& request, const Url& url, const Path& path) const;
    Answer Put(const std::string& user, const Path& path, const Value& sent, const Request& request);
    Answer Patch(const std::string& user, const Path& path, const Value& members);
    Trees Commit(const std::string& user, const std::map<Path, const Value*>& sent);
    std::string NewPushKey();

    Sql& _sql;
    Tokens& _tokens;
    VerifyIdToken _verify;
    Clock _now;
    Store _store;
    Rules _rules;
    Listeners _listeners;
    int64_t _lastPushTime = 0;
    uint64_t _pushSerial = 0;
};

}  // namespace Backend
