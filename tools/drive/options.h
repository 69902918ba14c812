// How a driven run begins. docs/driving.md explains each option.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/common/systems.h"
#include "engine/base/json.h"
#include "engine/base/math.h"
#include "platform/device/date_time.h"

namespace Drive {

using namespace Systems;

struct Options {
    std::string data{};    // Empty: a temporary folder.
    std::string record{};  // JSON members laid over the saved record.
    bool skipIntro = false;
    int level = 0;                    // Not 0: skips the intro and enters that level.
    std::string config{};             // JSON: remote-configuration values by key.
    std::optional<DateTime> clock{};  // UTC.
    uint64_t seed = 1;
    Vec2 size{540, 960};
    std::string backend{};
};

// Sets up the device, the saved record and the backend as the options say.
void Prepare(const Options& options);

}  // namespace Drive
