/*
 * Follows one query for as long as it has subscribers. Follow waits for a sign-in and a
 * connection, then streams; Receive cuts the text into lines, Apply merges each change into
 * _current, and Publish hands the result to the subscribers if it differs from the last one.
 * Places under ".info" have no stream: FollowInfo works out their value locally each frame.
 */
#include "platform/database/listener.h"

#include "engine/base/log.h"
#include "platform/auth/auth.h"
#include "platform/database/connection_watch.h"

namespace Platform {
namespace {

constexpr int kReopenDelayMs = 1000;

}  // namespace

Listener::Listener(Database& database, Query query, Query::ErrorHandler onError)
    : _database(database),
      _query(std::move(query)),
      _onError(std::move(onError)),
      _current(Database::MakeSnapshot(_query, nullptr)) {
    !_query._keys.empty() && _query._keys[0] == ".info" ? FollowInfo() : Follow();
}

Task<> Listener::Follow() {
    const Database::Shared& shared = _database._shared;
    // The delay stands in the loop's step, so "continue" passes through it too and failed token
    // requests are also spaced out.
    for (;; co_await Delay(kReopenDelayMs)) {
        co_await Until([&] { return shared.auth.CurrentUser() && !_database.IsOffline(); });
        const auto token = co_await shared.auth.RequestToken().Settled();
        if (token.IsFaulted() || token.IsCancelled()) continue;

        // Half a line left by a broken stream must not be joined to the first line of the new one.
        _unread.clear();
        const HttpResponse end = co_await shared.network.Stream(
            *this, _database.Url(_query, token.Result()), [this](const std::string& text) { Receive(text); });
        if (Database::IsTokenRefusal(end)) {
            // Tested before the other refusals, which end the listener: this one is cured by a new
            // token.
            shared.auth.DistrustToken(token.Result());
        } else if (end.status != 0 && !end.Succeeded() && end.status < HttpResponse::kServerError) {
            // A refusal that would only be repeated ends the loop. No answer, a server error or a
            // normal end of the stream leads to another try instead.
            if (_onError && OnValue.HasSubscribers()) _onError(Database::ErrorOf(end));
            co_return OnValue.Clear();
        }
    }
}

Task<> Listener::FollowInfo() {
    while (true) {
        co_await NextFrame();
        _current.Put("", Info());
        if (_current.Exists()) Publish();
    }
}

// Null until the first check of the connection has ended.
Json Listener::Info() const {
    const ConnectionWatch& connection = _database._shared.connection;
    if (!connection.IsConnected()) return nullptr;
    if (_query.Key() == "connected") return !_database.IsOffline();
    return connection.ServerTimeOffset();
}

void Listener::Receive(const std::string& text) {
    // Text arrives in arbitrary pieces: "event: pu" is kept in _unread, and a following "t" and
    // line break complete it to "event: put".
    const std::string lines = std::exchange(_unread, {}) + text;
    size_t start = 0;
    for (size_t end; (end = lines.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string_view line = std::string_view(lines).substr(start, end - start);
        const std::string_view content = Trim(line.substr(line.find(':') + 1));
        if (line.starts_with("event:")) _event = content;
        if (line.starts_with("data:")) Apply(_event, content);
    }
    _unread = lines.substr(start);
}

// Other events need nothing done: "cancel" and "auth_revoked" end the stream, and opening it again tells why.
void Listener::Apply(std::string_view event, std::string_view data) {
    // Data that does not parse becomes null, which has no path, and is skipped by the next line.
    const Json change = Json::TryParse(data).value_or(Json());
    if (!change["path"].IsString()) return;
    const std::string& path = change["path"].AsString();
    if (event == "put") {
        _current.Put(path, change["data"]);
    } else if (event == "patch" && change["data"].IsObject()) {
        // The whole patch is merged before anything is published, so subscribers do not see half
        // of it.
        for (const auto& [key, value] : change["data"].AsObject()) _current.Put(path + "/" + key, value);
    }
    // While one publication is held back, later changes only update _current; the waiting task
    // then publishes the newest value.
    if (!_heldBack.IsRunning()) _heldBack = PublishWhenOnline();
}

Task<> Listener::PublishWhenOnline() {
    co_await Until([this] { return _database._isSwitchedOn; });
    Publish();
}

void Listener::Publish() {
    // _published is empty before the first time, so even a null first value goes out.
    if (_published && *_published == _current.Value()) return;
    _published = _current.Value();
    Log::Guarded("Database listener", [this] { OnValue(_current); });
}

}  // namespace Platform
