#include "backend/database/database_api.h"

#include "backend/base/crypto.h"
#include "backend/database/tree.h"

namespace Backend {
namespace {

// Everyone waits while one write is stored. A full team is about 250 leaves.
constexpr size_t kMostLeavesInWrite = 20'000;

Refusal Denied() {
    return {Status::Unauthorized, "Permission denied"};
}

Response Describe(Value tree, bool withEtag) {
    Response response{.body = WithArrays(std::move(tree)).dump()};
    if (withEtag) response.etag = response.body == "null" ? "null_etag" : Digest(response.body);
    return response;
}

}  // namespace

DatabaseApi::DatabaseApi(Sql& sql, Accounts& accounts, const Tokens& tokens, Clock now, ReadCache* cache)
    : _sql(sql),
      _tokens(tokens),
      _now(now),
      _store(sql),
      _rules(_store, accounts),
      _listeners(_store, _rules, now),
      _cache(cache) {}

Response DatabaseApi::Handle(const Request& request, const Url& url) {
    const Query query = Query::FromUrl(url);
    const std::string user = Admit(url, query.path).subject;
    if (request.method == "GET") return Read(query, url, request.wantsEtag);
    if (!query.orderBy.empty()) throw Refusal(Status::BadRequest, "A query cannot be written to");
    if (request.method == "PUT" || request.method == "DELETE") return Put(user, query.path, request);
    if (request.method != "PATCH") throw Refusal(Status::WrongMethod, "Method not allowed");
    if (!request.ifMatch.empty()) throw Refusal(Status::BadRequest, "PATCH takes no if-match");
    return Patch(user, query.path, ParseValue(request.body));
}

std::shared_ptr<EventStream> DatabaseApi::Listen(const Url& url) {
    const Query query = Query::FromUrl(url);
    return _listeners.Add(query, Admit(url, query.path));
}

Value DatabaseApi::OperatorRead(const Path& path) {
    return WithArrays(_store.Read(path));
}

void DatabaseApi::OperatorWrite(const Path& path, const Value& value) {
    const Trees writes = {{path, ToTree(value, path, _now())}};
    _sql.Atomically([&] { _store.Write(writes); });
    Forget(writes);
    _listeners.Announce(writes);
}

// Writing needs the right to read as well, because a conflict answers with the stored value.
Claims DatabaseApi::Admit(const Url& url, const Path& path) const {
    const auto claims = _tokens.Verify(TokenKind::Id, Field(url.query, "auth"));
    if (!claims) throw Refusal(Status::Unauthorized, "Auth token is missing, invalid or expired");
    if (!_rules.MayRead(claims->subject, path)) throw Denied();
    return *claims;
}

Response DatabaseApi::Put(const std::string& user, const Path& path, const Request& request) {
    Value tree = request.method == "DELETE" ? Value() : ToTree(ParseValue(request.body), path, _now());
    if (!request.ifMatch.empty()) {
        Response stored = Describe(_store.Read(path), true);
        stored.status = Status::Conflict;
        if (stored.etag != request.ifMatch) return stored;
    }
    Commit(user, {{path, tree}});
    return Describe(std::move(tree), request.wantsEtag);
}

Response DatabaseApi::Patch(const std::string& user, const Path& path, const Value& members) {
    if (!members.is_object()) throw Refusal(Status::BadRequest, "PATCH needs an object");
    Trees writes;
    Value written = Value::object();
    for (const auto& member : members.items()) {
        const Path target = Below(path, member.key());
        Value& tree = writes[target] = ToTree(member.value(), target, _now());
        written[member.key()] = WithArrays(tree);
    }
    // In the order of paths, a node is directly followed by what lies below it.
    const auto overlap = [](const auto& a, const auto& b) { return Overlap(a.first, b.first); };
    if (writes.size() != members.size() || std::ranges::adjacent_find(writes, overlap) != writes.end()) {
        throw Refusal(Status::BadRequest, "The paths of an update overlap");
    }
    Commit(user, writes);
    return {.body = written.dump()};
}

void DatabaseApi::Commit(const std::string& user, const Trees& writes) {
    size_t leaves = 0;
    for (const auto& [path, tree] : writes) leaves += CountLeaves(tree);
    if (leaves > kMostLeavesInWrite) throw Refusal(Status::TooLarge, "Too many values in one write");
    _sql.Atomically([&] {
        if (!_rules.TryWrite(user, writes)) throw Denied();
    });
    Forget(writes);
    _listeners.Announce(writes);
}

// Every parameter but the token may change the answer, so all of them are in the key.
Response DatabaseApi::Read(const Query& query, const Url& url, bool withEtag) {
    if (!_cache) return Describe(_store.Read(query), withEtag);
    std::string key = withEtag ? "etag" : "";
    for (const auto& [name, value] : url.query) {
        if (name != "auth") key += fmt::format("\n{}\n{}", name, value);
    }
    if (auto answer = _cache->Find(query.path, key)) return *std::move(answer);
    const uint64_t generation = _cache->Generation();
    Response response = Describe(_store.Read(query), withEtag);
    _cache->Keep(query.path, key, generation, response);
    return response;
}

void DatabaseApi::Forget(const Trees& writes) {
    if (!_cache) return;
    std::vector<Path> paths;
    for (const auto& [path, tree] : writes) paths.push_back(path);
    _cache->Forget(paths);
    _unsettled.insert(_unsettled.end(), paths.begin(), paths.end());
}

void DatabaseApi::Settle() {
    if (_cache) _cache->Forget(std::exchange(_unsettled, {}));
}

}  // namespace Backend
