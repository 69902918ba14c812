// The engine's log, and the count of faults: mistakes in the program that play survives.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace Engine::Log {

enum class Level { Info, Warning, Error };

// Writes one line to standard error, unless the log is switched off. Safe on any thread.
void Write(Level level, std::string_view line);

void SetEnabled(bool enabled);
bool IsEnabled();

// The listener hears every line, also while the log is switched off. Tests and the driver use it.
void SetListener(std::function<void(Level, std::string_view)> listener);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Reports a bug: an exception nobody caught, a missing picture. It is always printed and it fails tests.
void Fault(std::string_view what);

// The faults reported since the last call.
std::vector<std::string> TakeFaults();

// Runs one step of the game, turning an exception that escapes it into a fault.
template <class Step>
void Guarded(std::string_view where, Step&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        Fault(fmt::format("{}: {}", where, error.what()));
    }
}

}  // namespace Engine::Log
