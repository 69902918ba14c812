/*
 * Decides whether a coroutine that awaits a job stays suspended or goes on, and builds a delayed
 * call on Seconds.
 */
#include "engine/async/task.h"

namespace Engine {

bool Detail::JobAwaiter::Suspend(const std::shared_ptr<Job>& waiting) const {
    if (waiting->IsStopping()) return true;
    if (!job || !job->IsPending()) return false;
    job->ResumeWhenFinished(waiting);
    return true;
}

Task<> After(const Owner&, float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace Engine
