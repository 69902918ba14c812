/*
 * Turns REST requests into reads and writes of the stored trees. Handle works out the method and
 * query, admits the caller, and then either checks and reads or hands over to Perform; Listen
 * admits and checks in the same way before it opens a stream. Client writes all end in Commit,
 * which resolves the values, applies the limit and the rules, and stores them inside one
 * Atomically call. Afterwards the cache forgets the written paths and the listeners are told.
 * Settle has to follow once the writes are committed, or the list of paths to forget again keeps
 * growing.
 */
#include "backend/database/database_api.h"

#include "backend/base/crypto.h"
#include "backend/database/tree.h"
#include "backend/database/tree_views.h"

namespace Backend {
namespace {

// Everyone waits while one write is stored. A full team is about 250 leaves.
constexpr size_t kMostLeavesInWrite = 20'000;
// The 64 characters stand in ascending byte order, so keys of equal length sort like the numbers
// they spell.
constexpr std::string_view kPushAlphabet = "-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kBearer = "Bearer ";

Refusal Denied() {
    return {Status::Unauthorized, "Permission denied"};
}

// A child that is an object is sent as true; anything else as it is.
Value Shallow(Value tree) {
    if (!tree.is_object()) return tree;
    for (auto& member : tree.items()) {
        if (member.value().is_object()) member.value() = true;
    }
    return tree;
}

// The override counts only on a POST; on other methods it is ignored. POST is not itself an
// accepted override.
std::string MethodOf(const Request& request) {
    if (request.method != "POST" || request.methodOverride.empty()) return request.method;
    const std::string& method = request.methodOverride;
    if (method != "GET" && method != "PUT" && method != "PATCH" && method != "DELETE") {
        throw Refusal(Status::BadRequest, "Invalid X-HTTP-Method-Override");
    }
    return method;
}

// A query parameter goes before the header, and "auth" before "access_token". A parameter that is
// present but empty still wins, and the request then counts as having no token.
std::string TokenOf(const Request& request, const Url& url) {
    for (const char* name : {"auth", "access_token"}) {
        if (url.query.contains(name)) return url.query.at(name);
    }
    return request.authorization.starts_with(kBearer) ? request.authorization.substr(kBearer.size()) : "";
}

// A node that does not exist answers null, with an ETag of its own.
std::string EtagOf(const std::string& body) {
    return body == "null" ? "null_etag" : Digest(body);
}

// The name comes from the caller, so only the characters of a plain file name reach the header.
std::string DownloadHeader(std::string name) {
    std::ranges::replace_if(
        name, [](unsigned char c) { return !std::isalnum(c) && !strchr("._-", c); }, '_');
    return "Content-Disposition: attachment" + (name.empty() ? "" : "; filename=\"" + name + "\"") + "\r\n";
}

Response Render(const Value& tree, Status status, bool withEtag, const Printing& printing) {
    const Value sent = WithArrays(printing.isShallow ? Shallow(tree) : tree);
    Response response{.status = status, .body = sent.dump()};
    // Taken from the compact text before any pretty printing, so both forms of an answer share one
    // tag. Put compares `if-match` with a tag made from the same compact form.
    if (withEtag) response.etag = EtagOf(response.body);
    if (printing.isPretty) response.body = sent.dump(2);
    // Only a success loses its body. A conflict still shows the stored value, and the tag is
    // carried over in both cases.
    if (printing.isSilent && status == Status::Ok)
        response = {.status = Status::NoContent, .etag = response.etag};
    return response;
}

}  // namespace

// The listeners hold references to `_store` and `_rules`, so those two must be declared before
// `_listeners`. They are given the member `_verify`, since the parameter has been moved from by
// then.
DatabaseApi::DatabaseApi(Sql& sql, Tokens& tokens, VerifyIdToken verify, const Rules::Texts& rules, Clock now,
                         ReadCache* cache)
    : _sql(sql),
      _tokens(tokens),
      _verify(std::move(verify)),
      _now(now),
      _store(sql),
      _rules(rules),
      _listeners(_store, _rules, _verify, now),
      _cache(cache) {}

Response DatabaseApi::Handle(const Request& request, const Url& url) {
    const Query query = Query::FromUrl(url);
    const Printing printing = Printing::FromUrl(url);
    const std::string method = MethodOf(request);
    if (method != "GET" && query.order != Query::Order::None) {
        throw Refusal(Status::BadRequest, "A query cannot be written to");
    }
    const Listeners::Reader reader = Admit(request, url);
    if (method == "GET") {
        // This must come before Read, which may answer from the cache: cached answers are kept
        // without regard to who asked, so nothing later would stop a caller without access.
        CheckRead(reader, query);
        return Read(query, url, request.wantsEtag, printing);
    }
    const Answer answer = Perform(reader, method, request, query);
    return Render(answer.value, answer.status, answer.withEtag, printing);
}

DatabaseApi::Answer DatabaseApi::Perform(const Listeners::Reader& reader, const std::string& method,
                                         const Request& request, const Query& query) {
    const Value& user = reader.auth;
    if (method == "PUT") return Put(user, query.path, ParseValue(request.body), request);
    // A delete is a write of null, so it passes through the same `if-match` test, rules and
    // announcement as a PUT.
    if (method == "DELETE") return Put(user, query.path, nullptr, request);
    if (method == "POST") {
        const std::string key = NewPushKey();
        Put(user, Child(query.path, key), ParseValue(request.body), request);
        return {.value = {{"name", key}}};
    }
    if (method != "PATCH") throw Refusal(Status::WrongMethod, "Method not allowed");
    if (!request.ifMatch.empty()) throw Refusal(Status::BadRequest, "PATCH takes no if-match");
    return Patch(user, query.path, ParseValue(request.body));
}

std::shared_ptr<EventStream> DatabaseApi::Listen(const Request& request, const Url& url) {
    const Query query = Query::FromUrl(url);
    Listeners::Reader reader = Admit(request, url);
    // Checked before the reader is moved into the listeners, and before any data goes into a
    // stream.
    CheckRead(reader, query);
    return _listeners.Add(query, std::move(reader));
}

// Neither the rules nor the cache take part here; the value comes straight from the store.
Value DatabaseApi::OperatorRead(const Path& path) {
    return WithArrays(_store.Read(path));
}

// Skips the access rules and the limit on leaves, but still fills in server values, clears the
// cache and tells the listeners as Commit does.
void DatabaseApi::OperatorWrite(const Path& path, const Value& value) {
    // Declared outside the transaction because the cache and the listeners need the resolved trees
    // after it.
    Trees writes;
    _sql.Atomically([&] {
        writes = {{path, ToTree(value, path, {_now(), [&](const Path& at) { return _store.Read(at); }})}};
        _store.Write(writes);
    });
    Forget(writes);
    _listeners.Announce(writes);
}

// Without a token, the rules see a null auth.
Listeners::Reader DatabaseApi::Admit(const Request& request, const Url& url) const {
    const std::string token = TokenOf(request, url);
    if (token.empty()) return {};
    auto auth = _verify(token);
    // A bad token is refused outright and not treated as absent, even where the rules would let
    // anyone read.
    if (!auth) throw Refusal(Status::Unauthorized, "Auth token is invalid or expired");
    return {token, std::move(*auth)};
}

// An order by a field needs the field's index, as the hosted database has it.
void DatabaseApi::CheckRead(const Listeners::Reader& reader, const Query& query) {
    if (!_rules.MayRead(reader.auth, query.path, StoredView(_store), _now())) throw Denied();
    // The other orders need no index.
    if (query.order != Query::Order::Child && query.order != Query::Order::Value) return;
    std::string field = query.order == Query::Order::Value ? ".value" : "";
    // An order by the keys {"stats", "level"} asks for the index "stats/level", which must match
    // an entry of `.indexOn` exactly.
    for (const std::string& key : query.orderBy) field += (field.empty() ? "" : "/") + key;
    if (!std::ranges::count(_rules.IndexesAt(query.path), field)) {
        // The path in the message starts after the instance name, which is the first element of
        // each path.
        throw Refusal(Status::BadRequest,
                      fmt::format(R"(Index not defined, add ".indexOn": "{}", for path "/{}", to the rules)",
                                  field, Join({query.path.begin() + 1, query.path.end()})));
    }
}

DatabaseApi::Answer DatabaseApi::Put(const Value& user, const Path& path, const Value& sent,
                                     const Request& request) {
    if (!request.ifMatch.empty()) {
        // A conflict answers with the stored value.
        if (!_rules.MayRead(user, path, StoredView(_store), _now())) throw Denied();
        // The tag is made from the whole node as an ordinary GET would send it, so a tag obtained
        // from a shallow or filtered read need not match.
        const Value stored = _store.Read(path);
        if (EtagOf(WithArrays(stored).dump()) != request.ifMatch) {
            return {.status = Status::Conflict, .value = stored, .withEtag = true};
        }
    }
    // The answer is the tree as Commit resolved it, with server values filled in, not the text
    // that was sent.
    return {.value = Commit(user, {{path, &sent}}).at(path), .withEtag = request.wantsEtag};
}

// Member names may be paths themselves: "a/b" writes the node b below a and leaves the other
// children of a alone.
DatabaseApi::Answer DatabaseApi::Patch(const Value& user, const Path& path, const Value& members) {
    if (!members.is_object()) throw Refusal(Status::BadRequest, "PATCH needs an object");
    std::map<Path, const Value*> sent;
    // The map points into `members`, which must therefore outlive the call of Commit.
    for (const auto& member : members.items()) sent[Below(path, member.key())] = &member.value();
    // In the order of paths, a node is directly followed by what lies below it.
    const auto overlap = [](const auto& a, const auto& b) { return Overlap(a.first, b.first); };
    // Two names can lead to one path, as "a/b" and "a//b" do, and the map then holds fewer entries
    // than were sent. The neighbour test finds the other case, such as "a" beside "a/b", where the
    // result would depend on the order of writing.
    if (sent.size() != members.size() || std::ranges::adjacent_find(sent, overlap) != sent.end()) {
        throw Refusal(Status::BadRequest, "The paths of an update overlap");
    }
    const Trees written = Commit(user, sent);
    Value shown = Value::object();
    // Results go back under the names the caller used, so "a/b" stays one member and is not
    // nested.
    for (const auto& member : members.items()) shown[member.key()] = written.at(Below(path, member.key()));
    return {.value = shown};
}

// Server values are filled in from what is stored at the moment of the write. What was sent is not copied
// before ToTree has checked its depth.
Trees DatabaseApi::Commit(const Value& auth, const std::map<Path, const Value*>& sent) {
    Trees writes;
    _sql.Atomically([&] {
        // One reading of the clock serves both the server values and the rules, so a rule that
        // compares a written timestamp with the current time sees the same number.
        const ServerValues values = {_now(), [&](const Path& at) { return _store.Read(at); }};
        size_t leaves = 0;
        for (const auto& [path, value] : sent) {
            leaves += CountLeaves(writes[path] = ToTree(*value, path, values));
        }
        // The limit is on the sum: two paths of 12,000 leaves each are refused together though
        // either would pass alone. Exactly 20,000 passes.
        if (leaves > kMostLeavesInWrite) throw Refusal(Status::TooLarge, "Too many values in one write");
        std::vector<Path> written;
        for (const auto& [path, tree] : writes) written.push_back(path);
        const StoredView before(_store);
        // The rules see the data as it would be after all the paths are written, laid over what is
        // stored. Nothing has been written yet, so a refusal here comes before the store is
        // touched.
        if (!_rules.MayWrite(auth, written, before, WrittenView(before, writes), values.now)) throw Denied();
        _store.Write(writes);
    });
    // Reached only when the transaction did not throw, so refused writes are neither announced nor
    // forgotten.
    Forget(writes);
    _listeners.Announce(writes);
    return writes;
}

// Eight characters of time, then twelve that tell apart the keys made in one millisecond, so that later keys
// sort later even when the clock was set back.
std::string DatabaseApi::NewPushKey() {
    const int64_t now = _now();
    if (now > _lastPushTime) {
        _lastPushTime = now;
        // Fifteen hex digits fill at most 60 bits, which leaves the 64-bit serial room to count up
        // within the millisecond without wrapping.
        _pushSerial = std::stoull(_tokens.NewId().substr(0, 15), nullptr, 16);
    } else {
        // Also taken when the clock went back: the last time stays in use and the serial alone
        // keeps the keys rising.
        ++_pushSerial;
    }
    std::string key(20, '-');
    int64_t time = _lastPushTime;
    // Each character holds six bits, the lowest last. A time of 65 is 1 * 64 + 1 and gives
    // "------00", as "0" is the character at place 1.
    for (int i = 7; i >= 0; --i, time >>= 6) key[i] = kPushAlphabet[time & 63];
    uint64_t serial = _pushSerial;
    for (int i = 19; i >= 8; --i, serial >>= 6) key[i] = kPushAlphabet[serial & 63];
    return key;
}

// Every parameter but the token may change the answer, so all of them are in the key.
Response DatabaseApi::Read(const Query& query, const Url& url, bool withEtag, const Printing& printing) {
    const auto read = [&] {
        const Value tree = printing.isShallow ? _store.ReadShallow(query.path) : _store.Read(query);
        Response response = Render(tree, Status::Ok, withEtag, printing);
        if (printing.download) response.headers = DownloadHeader(*printing.download);
        return response;
    };
    if (!_cache) return read();
    // The tag is asked for on the request and not in the query, so it needs its own mark;
    // otherwise an answer kept without a tag could go to a caller who wants one.
    std::string key = withEtag ? "etag" : "";
    for (const auto& [name, value] : url.query) {
        if (name != "auth" && name != "access_token") key += fmt::format("\n{}\n{}", name, value);
    }
    if (auto answer = _cache->Find(query.path, key)) return *std::move(answer);
    // Taken before the data is read, so that the number given to Keep dates from before the read
    // and a Forget in between can show.
    const uint64_t generation = _cache->Generation();
    Response response = read();
    _cache->Keep(query.path, key, generation, response);
    return response;
}

void DatabaseApi::Forget(const Trees& writes) {
    if (!_cache) return;
    std::vector<Path> paths;
    for (const auto& [path, tree] : writes) paths.push_back(path);
    _cache->Forget(paths);
    // Kept for Settle, which forgets these paths a second time.
    _unsettled.insert(_unsettled.end(), paths.begin(), paths.end());
}

void DatabaseApi::Settle() {
    // The exchange empties the list, so each batch is forgotten again once and later writes start
    // a new one.
    if (_cache) _cache->Forget(std::exchange(_unsettled, {}));
}

}  // namespace Backend
