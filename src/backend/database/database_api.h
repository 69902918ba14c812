// The REST calls on the database: GET, PUT, PATCH and DELETE on <path>.json, and its event streams.
#pragma once

#include "backend/database/listeners.h"
#include "backend/database/read_cache.h"

namespace Backend {

class DatabaseApi {
public:
    // The cache may be null.
    DatabaseApi(Sql& sql, Accounts& accounts, const Tokens& tokens, Clock now, ReadCache* cache);

    Response Handle(const Request& request, const Url& url);
    std::shared_ptr<EventStream> Listen(const Url& url);
    void KeepAlive() { _listeners.KeepAlive(); }

    // Once the writes are committed, the cache forgets again what they touched, in case a read of the stored
    // data was kept before the commit.
    void Settle();

    Value OperatorRead(const Path& path);
    void OperatorWrite(const Path& path, const Value& value);

private:
    Claims Admit(const Url& url, const Path& path) const;
    Response Read(const Query& query, const Url& url, bool withEtag);
    void Forget(const Trees& writes);
    Response Put(const std::string& user, const Path& path, const Request& request);
    Response Patch(const std::string& user, const Path& path, const Value& members);
    void Commit(const std::string& user, const Trees& writes);

    Sql& _sql;
    const Tokens& _tokens;
    Clock _now;
    Store _store;
    Rules _rules;
    Listeners _listeners;
    ReadCache* _cache;
    std::vector<Path> _unsettled;
};

}  // namespace Backend
