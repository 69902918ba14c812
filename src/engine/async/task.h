// Work that takes more than one frame. Both kinds start at once, run up to their first wait and need nobody
// to keep their handle:
//
//     Task<int> Shop::Buy(Item item) { co_await Delay(300); ...; co_return price; }  // Goes on while hidden.
//     Routine Card::Flip() { co_await Seconds(0.2f); ... }                           // Stops when hidden.
//
// A coroutine belongs to `this` (a free one: to its first parameter if that is an Owner&, else to the app)
// and ends with it. Awaiting a task rethrows its error; awaiting one that was ended early ends the awaiter
// too.
#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/async/job.h"
#include "engine/async/wait.h"

namespace Engine {

// The base of errors that come from the world (no connection, full disk) rather than from a bug. A task that
// ends in one which nobody looks at is only logged; any other unseen error is a fault.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

// Unwinds a coroutine whose awaited task was ended early. No std::exception, so error handlers let it pass.
struct TaskCancelled {};

namespace Detail {

template <class T>
struct JobWith : Job {
    std::optional<T> value;
};
template <>
struct JobWith<void> : Job {};

struct JobAwaiter {
    std::shared_ptr<Job> job;

    bool await_ready() const { return false; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> waiting) const {
        return Suspend(waiting.promise().job);
    }
    bool Suspend(const std::shared_ptr<Job>& waiting) const;
};

}  // namespace Detail

// How a task stands, whatever it gives.
class AnyTask {
public:
    AnyTask() = default;  // Counts as cancelled.
    explicit AnyTask(std::shared_ptr<Detail::Job> job) : _job(std::move(job)) {}

    bool IsRunning() const { return Has(Status::Pending); }
    bool Succeeded() const { return Has(Status::Succeeded); }
    bool IsFaulted() const { return Has(Status::Faulted) && _job->Error(); }
    bool IsCancelled() const { return !_job || Has(Status::Cancelled); }
    std::exception_ptr Error() const { return _job ? _job->Error() : nullptr; }
    std::string ErrorText() const { return _job ? _job->ErrorText() : ""; }

    void Stop() const {
        if (_job) _job->Stop();
    }

protected:
    std::shared_ptr<Detail::Job> _job;

private:
    using Status = Detail::Job::Status;
    bool Has(Status status) const { return _job && _job->GetStatus() == status; }
};

// The error, if there is one and it is of that kind: `ErrorAs<AuthError>(task.Error())`.
template <class Kind>
std::optional<Kind> ErrorAs(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const Kind& match) {
        return match;
    } catch (...) {
    }
    return std::nullopt;
}

template <class T = void>
class Task : public AnyTask {
public:
    using AnyTask::AnyTask;

    // Throws unless the task succeeded. A value that cannot be copied can be taken once.
    T Result() const {
        if (!_job) throw TaskCancelled();
        _job->ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>) {
            T& value = *static_cast<Detail::JobWith<T>&>(*_job).value;
            return static_cast<std::conditional_t<std::is_copy_constructible_v<T>, T&, T&&>>(value);
        }
    }

    // Hands a free coroutine to the owner it should end with, such as the scene.
    Task OwnedBy(const Owner& owner) const {
        if (_job) _job->SetOwner(owner);
        return *this;
    }

    // Calls `next` with this task when it has ended in any way, unless the owner is gone by then; never from
    // within this call.
    void Then(const Owner& owner, std::function<void(Task)> next) const {
        if (!_job) return;
        _job->WhenFinished([task = *this, life = owner.GetLife(), next = std::move(next)] {
            if (life.IsAlive()) next(task);
        });
    }

    auto operator co_await() const {
        struct Awaiter : Detail::JobAwaiter {
            T await_resume() const { return Task(job).Result(); }
        };
        return Awaiter{{_job}};
    }

    // `auto read = co_await Read().Settled();` gives the ended task to look at, and never throws.
    auto Settled() const {
        struct Awaiter : Detail::JobAwaiter {
            Task await_resume() const { return Task(job); }
        };
        return Awaiter{{_job}};
    }
};

// A routine does not start on a hidden object. Stopping one also stops the routine it is awaiting.
class Routine : public Task<> {
public:
    using Task::Task;

    struct Awaiter : Detail::JobAwaiter {
        ~Awaiter() { Task(job).Stop(); }
        void await_resume() const { Task(job).Result(); }
    };
    Awaiter operator co_await() const { return {{_job}}; }
};

// The other end of a task that is no coroutine. The first outcome counts; awaiters resume within that call.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_job); }

    template <class... Value>
    void Succeed(Value&&... value) const {
        if (!_job->IsPending()) return;
        if constexpr (!std::is_void_v<T>) _job->value.emplace(std::forward<Value>(value)...);
        _job->Finish();
    }
    void Fail(std::exception_ptr error) const {
        if (!_job->IsPending()) return;
        _job->SetError(std::move(error));
        _job->Finish();
    }
    void Fail(const std::derived_from<std::exception> auto& error) const {
        Fail(std::make_exception_ptr(error));
    }
    void Cancel() const { _job->Stop(); }

private:
    std::shared_ptr<Detail::JobWith<T>> _job = std::make_shared<Detail::JobWith<T>>();
};

// Calls the action after some game seconds, unless the owner is destroyed first.
Task<> After(const Owner& owner, float seconds, std::function<void()> action);

namespace Detail {

// A reference, a view or a raw pointer may dangle by the time the coroutine resumes; a Ref reads as null.
template <class T>
inline constexpr bool kOutlivesWaits =
    !std::is_reference_v<T> && !std::is_pointer_v<T> && !std::is_same_v<T, std::string_view>;

template <class... Parameters>
struct Signature {
    static const Owner& OwnerOf(const auto&...) { return App(); }
    static constexpr bool kIsSafe = (kOutlivesWaits<Parameters> && ...);
};
template <class First, class... Rest>
struct Signature<First&, Rest...> {
    static const Owner& OwnerOf(const Owner& first, const auto&...) { return first; }
    static constexpr bool kIsSafe = std::derived_from<First, Owner> && (kOutlivesWaits<Rest> && ...);
};

template <class T>
struct PromiseOf : Promise {
    using Promise::Promise;
    void return_value(T value) { static_cast<JobWith<T>&>(*job).value.emplace(std::move(value)); }
};
template <>
struct PromiseOf<void> : Promise {
    using Promise::Promise;
    void return_void() {}
};

template <class Handle, class T, class... Parameters>
struct CoroutineTraits {
    static_assert(
        Signature<Parameters...>::kIsSafe,
        "A coroutine takes its arguments by value and no raw pointer (a Ref instead), is no lambda, and as a "
        "method needs an Owner class");

    struct promise_type : PromiseOf<T> {
        promise_type(const auto&... arguments)
            : PromiseOf<T>(std::make_shared<JobWith<T>>(), Signature<Parameters...>::OwnerOf(arguments...),
                           std::is_same_v<Handle, Routine>) {}
        Handle get_return_object() { return Handle(this->job); }
    };
};

}  // namespace Detail
}  // namespace Engine

template <class T, class... Parameters>
struct std::coroutine_traits<Engine::Task<T>, Parameters...>
    : Engine::Detail::CoroutineTraits<Engine::Task<T>, T, Parameters...> {};

template <class... Parameters>
struct std::coroutine_traits<Engine::Routine, Parameters...>
    : Engine::Detail::CoroutineTraits<Engine::Routine, void, Parameters...> {};
