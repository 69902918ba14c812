// The state that a task shares with its coroutine or its source. Game code uses task.h instead.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/owner.h"

namespace Engine::Detail {

class Job : public std::enable_shared_from_this<Job> {
public:
    enum class Status { Pending, Succeeded, Faulted, Cancelled };
    enum class Which { Routines, All };

    Job() = default;
    Job(const Job&) = delete;
    virtual ~Job();

    Status GetStatus() const { return _status; }
    bool IsPending() const { return _status == Status::Pending; }
    bool IsStopping() const { return _stopRequested; }

    // Runs the coroutine up to its first wait.
    void Start(std::coroutine_handle<> frame, const Owner& owner, bool isRoutine);
    void Resume();
    // A coroutine that is running right now goes on to its next wait and ends there.
    void Stop();
    void SetOwner(const Owner& owner);
    static void StopAllOf(Life owner, Which which);

    void SetError(std::exception_ptr error) { _error = std::move(error); }
    void Finish();
    void WhenFinished(std::function<void()> next);
    void ResumeWhenFinished(std::shared_ptr<Job> waiting);

    void ThrowUnlessSucceeded();
    std::exception_ptr Error();
    std::string ErrorText();

private:
    void End(Status status);
    void LeaveOwner();

    Status _status = Status::Pending;
    std::coroutine_handle<> _frame;
    Life _owner;
    bool _isRoutine = false;
    bool _isRunning = false;
    bool _stopRequested = false;
    bool _errorSeen = false;
    std::exception_ptr _error;
    std::vector<std::function<void()>> _continuations;
};

// What every coroutine of the game has in common.
struct Promise {
    struct Starter : std::suspend_always {
        Promise& promise;
        void await_suspend(std::coroutine_handle<> frame) const;
    };

    Promise(std::shared_ptr<Job> job, const Owner& owner, bool isRoutine);
    ~Promise();

    Starter initial_suspend() { return {{}, *this}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception();

    std::shared_ptr<Job> job;
    const Owner& firstOwner;
    bool isRoutine;
};

}  // namespace Engine::Detail
