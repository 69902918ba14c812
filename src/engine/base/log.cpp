/*
 * Sends log lines to a listener and standard error, and gathers faults in a list until they are
 * taken. One mutex guards the listener and the list and keeps printed lines whole. The on-off
 * switch is atomic, so it is changed and read without the lock.
 */
#include "engine/base/log.h"

#include <atomic>
#include <cstdio>
#include <utility>

#include "engine/base/mutex.h"

namespace Engine::Log {
namespace {

// A fault that repeats every frame must not fill the memory or the terminal.
constexpr size_t kMostKeptFaults = 100;

std::atomic<bool> isEnabled = true;
// Recursive, because the listener runs with the lock held and may itself log on the same thread.
RecursiveMutex mutex;
std::function<void(Level, std::string_view)> listener;
std::vector<std::string> faults;

std::string_view Prefix(Level level) {
    switch (level) {
        case Level::Info: return "";
        case Level::Warning: return "warning: ";
        case Level::Error: return "error: ";
    }
    return "";
}

}  // namespace

void Write(Level level, std::string_view line) {
    std::lock_guard lock(mutex);
    if (listener) listener(level, line);
    if (isEnabled) fmt::print(stderr, "{}{}\n", Prefix(level), line);
}

void SetEnabled(bool enabled) {
    isEnabled = enabled;
}

bool IsEnabled() {
    return isEnabled;
}

void SetListener(std::function<void(Level, std::string_view)> newListener) {
    std::lock_guard lock(mutex);
    listener = std::move(newListener);
}

void Fault(std::string_view what) {
    std::lock_guard lock(mutex);
    // At the limit nothing more is kept or printed until TakeFaults empties the list.
    if (faults.size() >= kMostKeptFaults) return;
    faults.emplace_back(what);
    fmt::print(stderr, "fault: {}\n", what);
}

std::vector<std::string> TakeFaults() {
    std::lock_guard lock(mutex);
    return std::exchange(faults, {});
}

}  // namespace Engine::Log
