/*
 * Groups open streams into audiences by query and appends server-sent events to them. Add starts a
 * stream with the whole result, Announce sends what changed since the audience's last result, and
 * KeepAlive sends an empty event. Events after the first go through Send, which checks access
 * again. Streams are held by weak pointers, so a listener leaves when the owner of its stream lets
 * go of it.
 */
#include "backend/database/listeners.h"

#include "backend/database/tree.h"

namespace Backend {
namespace {

std::string Event(std::string_view name, const Value& data = nullptr) {
    // The compact dump escapes line breaks inside texts, so the data stays on one line; the blank
    // line ends the event.
    return fmt::format("event: {}\ndata: {}\n\n", name, data.dump());
}

std::string Put(const Value& tree) {
    return Event("put", {{"path", "/"}, {"data", WithArrays(tree)}});
}

// From {"a": 1, "b": 2} to {"a": 1, "c": 3} the patch is {"b": null, "c": 3}. Only direct children
// are compared, so a change deep inside one sends that child whole. When either side is not an
// object, the full value is sent.
std::string Difference(const Value& before, const Value& after) {
    if (!before.is_object() || !after.is_object()) return Put(after);
    Value changes;
    for (const auto& child : before.items()) {
        if (!after.contains(child.key())) changes[child.key()] = nullptr;
    }
    for (const auto& child : after.items()) {
        if (Member(before, child.key()) != child.value()) changes[child.key()] = WithArrays(child.value());
    }
    return Event("patch", {{"path", "/"}, {"data", changes}});
}

}  // namespace

std::shared_ptr<EventStream> Listeners::Add(const Query& query, const Claims& claims) {
    ForgetClosed();
    auto audience = std::ranges::find(_audiences, query, &Audience::query);
    if (audience == _audiences.end()) audience = _audiences.insert(audience, {query, _store.Read(query)});
    // A newcomer starts from the audience's last result, because the next difference is worked out
    // against that one value for everybody.
    const auto stream = std::make_shared<EventStream>(Put(audience->lastSent));
    audience->listeners.push_back({stream, claims});
    return stream;
}

void Listeners::Announce(const Trees& writes) {
    ForgetClosed();
    for (Audience& audience : _audiences) {
        const auto concerns = [&](const auto& write) { return Overlap(write.first, audience.query.path); };
        if (std::ranges::none_of(writes, concerns)) continue;
        Value current = _store.Read(audience.query);
        // A write can overlap the query's path and still leave its result the same.
        if (current == audience.lastSent) continue;
        Send(audience, Difference(audience.lastSent, current));
        audience.lastSent = std::move(current);
    }
}

void Listeners::KeepAlive() {
    ForgetClosed();
    for (Audience& audience : _audiences) Send(audience, Event("keep-alive"));
}

// A listener gets nothing that a read with its token would be refused.
void Listeners::Send(Audience& audience, const std::string& event) {
    const int64_t now = _now();
    for (const Listener& listener : audience.listeners) {
        const auto stream = listener.stream.lock();
        // An ended stream has already had its closing event and gets nothing more, even while its
        // owner still holds it.
        if (!stream || stream->ended) continue;
        const bool expired = listener.claims.expiresAt <= now;
        stream->ended = expired || !_rules.MayRead(listener.claims.subject, audience.query.path);
        if (!stream->ended) {
            stream->unsent += event;
        } else {
            stream->unsent += expired ? Event("auth_revoked", "credential is no longer valid")
                                      : Event("cancel", "Permission denied");
        }
        // Called for the closing event too, after `ended` is set.
        if (stream->onAppended) stream->onAppended();
    }
}

void Listeners::ForgetClosed() {
    for (Audience& audience : _audiences) {
        std::erase_if(audience.listeners, [](const Listener& listener) { return listener.stream.expired(); });
    }
    _audiences.remove_if([](const Audience& audience) { return audience.listeners.empty(); });
}

}  // namespace Backend
