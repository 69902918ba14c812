// The REST calls on the database: GET, PUT, POST, PATCH and DELETE on <path>.json, and its event streams.
#pragma once

#include "backend/database/listeners.h"
#include "backend/database/read_cache.h"

namespace Backend {

// Who sent an ID token: nothing when it is forged, expired or of another kind.
using VerifyIdToken = std::function<std::optional<Claims>(const std::string& token)>;

class DatabaseApi {
public:
    // The cache may be null.
    DatabaseApi(Sql& sql, Accounts& accounts, Tokens& tokens, VerifyIdToken verify, Clock now,
                ReadCache* cache);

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

    Answer Perform(const std::string& user, const std::string& method, const Request& request,
                   const Query& query);
    Claims Admit(const Request& request, const Url& url, const Path& path) const;
    Answer Put(const std::string& user, const Path& path, const Value& sent, const Request& request);
    Response Read(const Query& query, const Url& url, bool withEtag, const Printing& printing);
    void Forget(const Trees& writes);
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
    ReadCache* _cache;
    std::vector<Path> _unsettled;
    int64_t _lastPushTime = 0;
    uint64_t _pushSerial = 0;
};

}  // namespace Backend
