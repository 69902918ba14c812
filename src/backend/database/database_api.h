// The REST calls on the database: GET, PUT, POST, PATCH and DELETE on <path>.json, and its event streams.
#pragma once

#include "backend/accounts/tokens.h"
#include "backend/database/listeners.h"
#include "backend/database/read_cache.h"

namespace Backend {

class DatabaseApi {
public:
    // The cache may be null.
    DatabaseApi(Sql& sql, Tokens& tokens, VerifyIdToken verify, const Rules::Texts& rules, Clock now,
                ReadCache* cache = nullptr);

    Response Handle(const Request& request, const Url& url);
    std::shared_ptr<EventStream> Listen(const Request& request, const Url& url);
    void KeepAlive() { _listeners.KeepAlive(); }

    // Once the writes are committed, the cache forgets again what they touched, in case a read of the stored
    // data was kept before the commit.
    void Settle();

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
    Response Read(const Query& query, const Url& url, bool withEtag, const Printing& printing);
    void Forget(const Trees& writes);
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
    ReadCache* _cache;
    std::vector<Path> _unsettled;
    int64_t _lastPushTime = 0;
    uint64_t _pushSerial = 0;
};

}  // namespace Backend
