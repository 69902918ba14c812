/*
 * Plays the push service inside the process: a token is made up on demand, topics are a local set,
 * and Deliver raises the event for a message. The tasks that need a connection first pass through
 * Reach, which waits a frame and throws when offline.
 */
#include "platform/push/push_messages.h"

namespace Platform {

PushMessages::PushMessages(const Network& network, uint64_t seed) : _network(network), _random(seed) {
    RegisterOnStart();
}

Task<std::string> PushMessages::GetToken() {
    co_await Reach();
    // The event comes only with a new token, so repeated calls are silent until DeleteToken
    // empties it.
    if (_token.empty()) {
        _token = fmt::format("local:{:016x}", _random.Bits());
        OnTokenReceived(_token);
    }
    co_return _token;
}

Task<> PushMessages::DeleteToken() {
    co_await Reach();
    _token.clear();
    _topics.clear();
}

Task<> PushMessages::Subscribe(std::string topic) {
    co_await Reach();
    _topics.insert(topic);
}

Task<> PushMessages::Unsubscribe(std::string topic) {
    co_await Reach();
    _topics.erase(topic);
}

// A desktop has nothing to ask.
Task<> PushMessages::RequestPermission() {
    co_await NextFrame();
}

Task<> PushMessages::Deliver(PushMessage message) {
    co_await Reach();
    if (message.topic.empty() || _topics.contains(message.topic)) OnMessageReceived(message);
}

Task<> PushMessages::RegisterOnStart() {
    co_await Until(
        [this] { return registersOnStart && OnTokenReceived.HasSubscribers() && _network.IsOnline(); });
    co_await GetToken();
}

Task<> PushMessages::Reach() {
    co_await NextFrame();
    // Looked at after the frame, so a switch made in the meantime counts.
    if (!_network.IsOnline()) throw PushError();
}

}  // namespace Platform
