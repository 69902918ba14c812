// A signal with handlers that run at once, in subscription order:
//
//     static inline Event<int> OnLifeCountChanged;
//     OnLifeCountChanged.Subscribe(*this, &LifeCounter::Show);  // A method or a lambda; it may ignore
//     arguments. OnLifeCountChanged(lives);
//
// A subscription ends with its subscriber, so a handler may capture `this`. Handlers may subscribe (heard
// from the next raise on), unsubscribe (silent at once), raise or destroy the event meanwhile.
#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/async/owner.h"

namespace Engine {
namespace Detail {

class EventBase {
public:
    struct Handler;

    constexpr EventBase() = default;
    EventBase(const EventBase&) {}  // A copy has no subscribers.
    EventBase& operator=(const EventBase&) { return *this; }
    ~EventBase();

    // Removes every handler of that subscriber.
    void Unsubscribe(const Owner& subscriber);
    void Clear();
    bool HasSubscribers() const;

protected:
    std::weak_ptr<Handler> Add(const Owner& subscriber, std::function<void(const void*)> call);
    void Raise(const void* arguments) const;

private:
    std::vector<std::shared_ptr<Handler>> _handlers;
};

}  // namespace Detail

// One handler of an event, for the subscriber that has to remove just that one.
struct Subscription {
    std::weak_ptr<Detail::EventBase::Handler> handler;

    void Cancel() const;
};

template <class... Args>
class Event : public Detail::EventBase {
public:
    template <class Subscriber, class Action>
    Subscription Subscribe(Subscriber& subscriber, Action action) {
        return {Add(subscriber, [&subscriber, action = std::move(action)](const void* packed) mutable {
            std::apply([&](const Args&... args) { Call(subscriber, action, args...); },
                       *static_cast<const Arguments*>(packed));
        })};
    }

    // By value, so that a handler which changes the source does not change what the next one hears.
    void operator()(Args... args) const {
        const Arguments arguments(args...);
        Raise(&arguments);
    }

private:
    using Arguments = std::tuple<const Args&...>;

    template <class Subscriber, class Action>
    static void Call(Subscriber& subscriber, Action& action, const Args&... args) {
        if constexpr (!std::is_member_pointer_v<Action>) {
            if constexpr (std::is_invocable_v<Action&, const Args&...>) {
                action(args...);
            } else {
                action();
            }
        } else if constexpr (std::is_invocable_v<Action, Subscriber&, const Args&...>) {
            (subscriber.*action)(args...);
        } else {
            (subscriber.*action)();
        }
    }
};

}  // namespace Engine
