/*
 * Drives a coroutine from its start to its one final status. The promise's Starter hands the frame
 * to Start, Resume runs it from wait to wait, and Finish or Stop leads to End, which destroys the
 * frame and passes control to whoever waits. Until then a table by owner holds the job, so that an
 * owner's end can stop what belongs to it.
 */
#include "engine/async/job.h"

#include <unordered_map>
#include <utility>

#include "engine/async/main_thread.h"
#include "engine/async/task.h"
#include "engine/base/log.h"

namespace Engine::Detail {
namespace {

// The unfinished coroutines, by the slot of their owner.
auto& OwnedJobs() {
    // Never destroyed, since owners that end at exit still look up their jobs here.
    static auto& jobs = *new std::unordered_map<uint32_t, std::vector<std::shared_ptr<Job>>>;
    return jobs;
}

}  // namespace

Job::~Job() {
    // An error that nobody asked for is reported when the last holder lets go of the job.
    if (_status != Status::Faulted || _errorSeen) return;
    if (ErrorAs<Failure>(_error)) {
        Log::Warning("A task failed: {}", ErrorText());
    } else {
        Log::Fault("A task threw: " + ErrorText());
    }
}

void Job::Start(std::coroutine_handle<> frame, const Owner& owner, bool isRoutine) {
    _frame = frame;
    _isRoutine = isRoutine;
    // Nothing runs yet, so Stop destroys the frame at once and not a line of the body is executed.
    if (!owner.GetLife().IsAlive() || (isRoutine && !owner.CanRunRoutines())) return Stop();
    SetOwner(owner);
    Resume();
}

void Job::Resume() {
    if (!IsPending()) return;
    // The coroutine may cause the last other pointer to this job to be dropped while it runs.
    const auto keep = shared_from_this();
    _isRunning = true;
    _frame.resume();
    _isRunning = false;
    // Tested before the stop request: a coroutine that reaches its end after being asked to stop
    // still counts as finished.
    if (_frame.done()) {
        Finish();
    } else if (_stopRequested) {
        End(Status::Cancelled);
    }
}

void Job::Stop() {
    if (!IsPending()) return;
    _stopRequested = true;
    // A running frame must not be destroyed, so Resume ends it at its next wait.
    if (!_isRunning) End(Status::Cancelled);
}

void Job::SetOwner(const Owner& owner) {
    if (!IsPending()) return;
    // Taken first, because the table's entry that LeaveOwner erases may be the last pointer to
    // this job.
    auto self = shared_from_this();
    LeaveOwner();
    _owner = owner.GetLife();
    OwnedJobs()[_owner.Index()].push_back(std::move(self));
}

void Job::LeaveOwner() {
    if (_owner == Life()) return;
    // Erasing the entry can destroy the job, so a caller must hold a pointer to it.
    const auto found = OwnedJobs().find(std::exchange(_owner, {}).Index());
    std::erase_if(found->second, [this](const auto& job) { return job.get() == this; });
    if (found->second.empty()) OwnedJobs().erase(found);
}

void Job::StopAllOf(Life owner, Which which) {
    const auto found = OwnedJobs().find(owner.Index());
    if (found == OwnedJobs().end()) return;
    // A copy, since stopping a job changes the list. Comparing the whole life skips jobs that have
    // left meanwhile and those of another owner of the same slot.
    for (const auto& job : std::vector(found->second)) {
        if (job->_owner != owner || (which == Which::Routines && !job->_isRoutine)) continue;
        job->LeaveOwner();
        job->Stop();
    }
}

void Job::Finish() {
    if (!IsPending()) return;
    End(!_error ? Status::Succeeded : ErrorAs<TaskCancelled>(_error) ? Status::Cancelled : Status::Faulted);
}

void Job::End(Status status) {
    const auto keep = shared_from_this();
    // Set before the frame is destroyed, so that a Stop or Finish called from its destructors
    // returns early instead of ending the job twice.
    _status = status;
    LeaveOwner();
    if (_frame) std::exchange(_frame, {}).destroy();
    for (auto& next : std::exchange(_continuations, {})) {
        // A cancellation often comes from a destructor, which is no place to run the game in.
        if (status == Status::Cancelled) {
            MainThread::Post(std::move(next));
        } else {
            Log::Guarded("Continuation", next);
        }
    }
}

void Job::WhenFinished(std::function<void()> next) {
    if (IsPending()) {
        _continuations.push_back(std::move(next));
    } else {
        // Posted even though the job is done, so the caller never sees its continuation run inside
        // this call.
        MainThread::Post(std::move(next));
    }
}

void Job::ResumeWhenFinished(std::shared_ptr<Job> waiting) {
    // The waiting job may have been stopped by then; Resume ignores it if so.
    WhenFinished([waiting = std::move(waiting)] { waiting->Resume(); });
}

void Job::ThrowUnlessSucceeded() {
    if (_status == Status::Succeeded) return;
    // Goes through Error(), which marks the error as seen and keeps the destructor quiet.
    if (_status == Status::Faulted) std::rethrow_exception(Error());
    if (_status == Status::Cancelled) throw TaskCancelled();
    throw std::logic_error("Asked an unfinished task for its result");
}

std::exception_ptr Job::Error() {
    _errorSeen = true;
    return _status == Status::Faulted ? _error : nullptr;
}

std::string Job::ErrorText() {
    if (!Error()) return {};
    try {
        std::rethrow_exception(_error);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Unknown error";
    }
}

Promise::Promise(std::shared_ptr<Job> job, const Owner& owner, bool isRoutine)
    : job(std::move(job)), firstOwner(owner), isRoutine(isRoutine) {}

Promise::~Promise() = default;

void Promise::Starter::await_suspend(std::coroutine_handle<> frame) const {
    // The frame, and this awaiter in it, may be gone before Start returns.
    const auto job = promise.job;
    job->Start(frame, promise.firstOwner, promise.isRoutine);
}

void Promise::unhandled_exception() {
    // Only stores the error. The coroutine then halts at its final suspend, where Resume finds it
    // done and Finish derives the status.
    job->SetError(std::current_exception());
}

}  // namespace Engine::Detail
