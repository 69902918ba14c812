// The layer on which rewards fly to the menu's counters and its play button.
#pragma once

#include "core/common/systems.h"
#include "kit/gauges.h"

namespace Systems {

// Chests and claims lie over the popups, and what flies out of them lies over those.
inline constexpr int kRewardScreenOrder = 55;
inline constexpr int kRewardFlightOrder = 60;

struct FlightTargets {
    const Kit::IconAndLabel& coins;
    const Kit::IconAndLabel& lives;
    Object& playButton;
};

void AddRewardFlights(Object& canvas, const FlightTargets& targets);

}  // namespace Systems
