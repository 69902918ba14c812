// The REST calls on the database: GET, PUT, POST, PATCH and DELETE on <path>.json, and its event streams.
#pragma once

#include "backend/accounts/tokens.h"
#include "backend/database/listeners.h"

namespace Backend {

class DatabaseApi {
public:
    DatabaseApi(Sql& sql, Tokens& tokens, VerifyIdToken verify, const Rules::Texts& rules, Clock now);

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

    Answer Perform(const Listeners::Reader& reader, const std::string& method, const Request& request,
                   const Query& query);
    Listeners::Reader Admit(const Request& request, const Url& url) const;
    void CheckRead(const Listeners::Reader& reader, const Query& query);
    Answer Put(const Value& auth, const Path& path, const Value& sent, const Request& request);
    Answer Patch(const Value& auth, const Path& path, const Value& members);
    Trees Commit(const Value& auth, const std::map<Path, const Value*>& sent);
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
