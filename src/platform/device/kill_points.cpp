#include "platform/device/kill_points.h"

#include <csignal>
#include <string>

#include <unistd.h>

namespace Platform::KillPoints {
namespace {

std::string armed;
int passesLeft = 0;

}  // namespace

void Arm(std::string_view name, int pass) {
    armed = name;
    passesLeft = pass;
}

void Pass(std::string_view name) {
    if (armed.empty() || name != armed || --passesLeft > 0) return;
    kill(getpid(), SIGKILL);
}

}  // namespace Platform::KillPoints
