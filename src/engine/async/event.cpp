/*
 * Keeps an event's handlers and calls those whose subscriber is alive. Ending a subscription only
 * empties the handler's subscriber, which a raise in progress notices; the entry itself goes at
 * the next Add or Clear.
 */
#include "engine/async/event.h"

#include <algorithm>

#include "engine/base/log.h"

namespace Engine {
namespace Detail {

struct EventBase::Handler {
    Life subscriber;  // Emptied when the subscription ends.
    std::function<void(const void*)> call;
};

EventBase::~EventBase() = default;

std::weak_ptr<EventBase::Handler> EventBase::Add(const Owner& subscriber,
                                                 std::function<void(const void*)> call) {
    std::erase_if(_handlers, [](const auto& handler) { return !handler->subscriber.IsAlive(); });
    return _handlers.emplace_back(std::make_shared<Handler>(Handler{subscriber.GetLife(), std::move(call)}));
}

void EventBase::Unsubscribe(const Owner& subscriber) {
    for (const auto& handler : _handlers) {
        if (handler->subscriber == subscriber.GetLife()) handler->subscriber = {};
    }
}

void EventBase::Clear() {
    // Emptied as well as dropped, because a raise in progress walks its own copy of the list.
    for (const auto& handler : _handlers) handler->subscriber = {};
    _handlers.clear();
}

bool EventBase::HasSubscribers() const {
    return std::ranges::any_of(_handlers, [](const auto& handler) { return handler->subscriber.IsAlive(); });
}

void EventBase::Raise(const void* arguments) const {
    // The copy keeps the handlers and their functions alive even if one of them destroys the
    // event, and leaves out those added meanwhile.
    for (const auto& handler : std::vector(_handlers)) {
        if (handler->subscriber.IsAlive()) Log::Guarded("Event handler", [&] { handler->call(arguments); });
    }
}

}  // namespace Detail

void Subscription::Cancel() const {
    // Does nothing once the event has dropped the handler.
    if (const auto locked = handler.lock()) locked->subscriber = {};
}

}  // namespace Engine
