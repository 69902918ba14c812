/*
 * Turns the reads, writes, transactions and subscriptions of references into HTTP requests to one
 * database address. Read, Write and Transact all go through Send, which checks that the client is
 * online, gets a token and builds the URL; a refused request faults the caller's task with a
 * DatabaseError. Listen instead makes a Listener, which keeps a stream of its own and borrows Url,
 * MakeSnapshot and the error helpers from here. A loop started by the constructor destroys, once a
 * frame, the listeners left without subscribers.
 */
#include "platform/database/database.h"

#include "engine/base/log.h"
#include "platform/auth/auth.h"
#include "platform/database/connection_watch.h"
#include "platform/database/listener.h"
#include "platform/database/push_keys.h"
#include "platform/device/clock.h"
#include "platform/device/device.h"

namespace Platform {
namespace {

// Each round of a race has a winner, so this is enough for a whole team to join at once.
constexpr int kMostTransactionRuns = 200;

Json ValueOf(const HttpResponse& response) {
    auto value = Json::TryParse(response.body);
    if (!value) throw DatabaseError(DatabaseError::OperationFailed, "The answer is not JSON");
    return std::move(*value);
}

// The function edits the value in place. What it throws as a std::exception becomes a
// DatabaseError with the same text. After a throw or an abort Transact ends without writing, so
// half-made edits are lost.
void RunFunction(const DatabaseReference::Transaction& function, Json& value) {
    TransactionResult result;
    try {
        result = function(value);
    } catch (const std::exception& error) {
        throw DatabaseError(DatabaseError::UserCodeException, error.what());
    }
    if (result == TransactionResult::Abort) {
        throw DatabaseError(DatabaseError::TransactionAborted, "The transaction was aborted");
    }
}

}  // namespace

Database::Database(Shared shared, std::string address) : _shared(shared), _address(std::move(address)) {
    DropIdleListeners();
}

// Defined here because the header only declares Listener, and destroying the list of unique_ptr
// needs the complete type.
Database::~Database() = default;

DatabaseReference Database::Root() {
    DatabaseReference root;
    root._database = this;
    return root;
}

void Database::SetPersistenceEnabled(bool enabled) {
    if (enabled) Log::Fault("The database client cannot keep its data on disk");
}

// The query is taken by value, as in the other tasks: a coroutine can go on after its caller's
// temporaries are gone, and a reference to one would dangle.
Task<Snapshot> Database::Read(Query query) {
    co_return MakeSnapshot(query, ValueOf(co_await Send(query, {})));
}

Task<> Database::Write(Query place, std::string method, std::string body) {
    co_await Send(place, {.method = method, .body = body});
}

Task<Snapshot> Database::Transact(Query place, Life owner, DatabaseReference::Transaction function) {
    HttpResponse stored = co_await Send(place, {.wantsEtag = true});
    for (int run = 0; run < kMostTransactionRuns; ++run) {
        // Checked in each round, as the owner may have gone during a request. Nothing is awaited
        // between this check and the call of the function.
        if (!owner.IsAlive()) throw TaskCancelled();
        // Without an ETag the PUT could not be made conditional, and might overwrite what another
        // client has just written.
        if (stored.etag.empty())
            throw DatabaseError(DatabaseError::OperationFailed, "The answer has no ETag");
        Json value = ValueOf(stored);
        const Json before = value;
        RunFunction(function, value);
        // Nothing changed, so nothing is written: the rules may refuse a write where none is needed.
        if (value == before) co_return MakeSnapshot(place, std::move(value));
        // A conflict answers with the value that is stored now, and its ETag.
        stored = co_await Send(place, {.method = "PUT", .body = value.Dump(), .ifMatch = stored.etag});
        // What has not succeeded here is a conflict, since Send throws on other failures. The next
        // round starts from that answer, with no separate read.
        if (stored.Succeeded()) co_return MakeSnapshot(place, ValueOf(stored));
    }
    throw DatabaseError(DatabaseError::MaxRetries, "The transaction had too many conflicts");
}

Subscription Database::Listen(Query query, const Owner& subscriber, Query::ValueHandler onValue,
                              Query::ErrorHandler onError) {
    // Each call gets its own listener and stream, even for a query already listened to.
    // Subscribing follows in the same call, before the sweep can take the new listener for idle.
    _listeners.push_back(std::make_unique<Listener>(*this, std::move(query), std::move(onError)));
    return _listeners.back()->OnValue.Subscribe(subscriber, std::move(onValue));
}

std::string Database::NewKey() {
    // Adding the server's offset lets keys from devices whose clocks disagree still sort roughly
    // by when they were made.
    return _shared.pushKeys.Next(Clock::UtcNow().UnixMilliseconds() + _shared.connection.ServerTimeOffset(),
                                 _shared.auth.UserId());
}

Task<HttpResponse> Database::Send(Query query, HttpRequest request) {
    if (IsOffline()) {
        // Failing takes a frame, so a caller that retries in a loop does not spin within a single
        // one.
        co_await NextFrame();
        throw DatabaseError(DatabaseError::Disconnected, "The client is offline");
    }
    // Two rounds at most: a refused token is reported, and the request goes out once more with the
    // token requested next. A second refusal is thrown. The URL is built anew each time because it
    // carries the token.
    for (bool isRepeat = false;; isRepeat = true) {
        std::string token;
        try {
            token = co_await _shared.auth.RequestToken();
        } catch (const AuthError& error) {
            const bool unreachable = error.code == AuthErrorCode::NetworkRequestFailed;
            throw DatabaseError(unreachable ? DatabaseError::Disconnected : DatabaseError::PermissionDenied,
                                error.what());
        }
        request.url = Url(query, token);
        HttpResponse response = co_await _shared.network.Send(request);
        // A conflict is returned and not thrown, because Transact needs its body and ETag.
        if (response.Succeeded() || response.status == HttpResponse::kConflict) co_return response;
        if (isRepeat || !IsTokenRefusal(response)) throw ErrorOf(response);
        _shared.auth.DistrustToken(token);
    }
}

// Handlers may cancel their own subscription, so a listener is only destroyed from here.
Task<> Database::DropIdleListeners() {
    while (true) {
        co_await NextFrame();
        _listeners.remove_if([](const auto& listener) { return !listener->OnValue.HasSubscribers(); });
    }
}

bool Database::IsOffline() const {
    // The connection is compared with false on purpose: before the first check it is an empty
    // optional, which does not equal false, so an unknown state counts as online.
    return !_isSwitchedOn || !_shared.network.IsOnline() || _shared.connection.IsConnected() == false;
}

std::string Database::Url(const Query& query, const std::string& token) const {
    // The keys go between the address's path and its query. An address ending in "/?ns=teams" with
    // the keys a and b ends in "/a/b.json?ns=teams&auth=..."; with no keys it ends in
    // "/.json?ns=teams&auth=...".
    const size_t mark = std::min(_address.find('?'), _address.size());
    std::string url = _address.substr(0, mark);
    if (url.ends_with('/')) url.pop_back();
    for (const std::string& key : query._keys) url += "/" + Device::EscapeUrl(key);
    if (query._keys.empty()) url += "/";

    Form parameters = {{"auth", token}};
    for (const auto& [name, value] : query._parameters.AsObject())
        parameters.emplace_back(name, value.Dump());
    return url + ".json" + (mark == _address.size() ? "?" : _address.substr(mark) + "&") +
           EncodeForm(parameters);
}

Snapshot Database::MakeSnapshot(const Query& query, Json value) {
    return {query.Key(), std::move(value), FromJson<std::string>(query._parameters["orderBy"])};
}

// The same status also answers a request that the rules forbid, so the body has to mention a token
// as well. Otherwise Send would repeat requests that a new token cannot help.
bool Database::IsTokenRefusal(const HttpResponse& response) {
    return response.status == HttpResponse::kUnauthorized && response.body.find("token") != std::string::npos;
}

DatabaseError Database::ErrorOf(const HttpResponse& response) {
    if (response.status == 0) return {DatabaseError::Disconnected, response.body};
    if (response.status == HttpResponse::kUnauthorized)
        return {DatabaseError::PermissionDenied, "Permission denied"};
    return {DatabaseError::OperationFailed, response.ErrorText()};
}

}  // namespace Platform
