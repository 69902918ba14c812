#include "platform/device/kill_points.h"

#include <cstdlib>
#include <string>

#ifndef __wasi__
#include <csignal>

#include <unistd.h>
#endif

namespace Platform::KillPoints {
namespace {

std::string armed;
int passesLeft = 0;

// A page has no signals: ending the module at once, with nothing flushed or destroyed, is what closing its
// tab does to it.
[[noreturn]] void Die() {
#ifdef __wasi__
    std::_Exit(EXIT_FAILURE);
#else
    kill(getpid(), SIGKILL);
    std::abort();
#endif
}

}  // namespace

void Arm(std::string_view name, int pass) {
    armed = name;
    passesLeft = pass;
}

void Pass(std::string_view name) {
    if (armed.empty() || name != armed || --passesLeft > 0) return;
    Die();
}

}  // namespace Platform::KillPoints
