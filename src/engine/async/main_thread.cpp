/*
 * Gathers actions from other threads under a lock and runs them in batches on the thread that
 * calls RunPosted.
 */
#include "engine/async/main_thread.h"

#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/mutex.h"

namespace Engine::MainThread {
namespace {

struct Queue {
    Mutex mutex;
    std::vector<std::function<void()>> actions;
};

// Never destroyed: a worker may still post while the program exits.
Queue& TheQueue() {
    static Queue& queue = *new Queue;
    return queue;
}

std::vector<std::function<void()>> TakeActions() {
    const std::lock_guard lock(TheQueue().mutex);
    // The whole batch is swapped out and the lock released before anything runs, so an action may
    // post without waiting on itself.
    return std::exchange(TheQueue().actions, {});
}

}  // namespace

void Post(std::function<void()> action) {
    const std::lock_guard lock(TheQueue().mutex);
    TheQueue().actions.push_back(std::move(action));
}

void Post(const Owner& owner, std::function<void()> action) {
    // Captures the life, not the owner, which may be destroyed before the action's turn.
    Post([life = owner.GetLife(), action = std::move(action)] {
        if (life.IsAlive()) action();
    });
}

void RunPosted() {
    for (const auto& action : TakeActions()) Log::Guarded("Posted action", action);
}

}  // namespace Engine::MainThread
