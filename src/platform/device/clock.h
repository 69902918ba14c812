// The time of day: the one clock that the game reads. It is virtual, standing at 1 March 2027, 10:00 UTC and
// moving only when told to, until the app has it follow the device. Safe on any thread.
#pragma once

#include "platform/device/date_time.h"

namespace Platform::Clock {

DateTime UtcNow();
DateTime Now();    // Local time, in the zone that TZ or else the system names.
DateTime Today();  // Local midnight.
DateTime ToLocal(DateTime utc);

void FollowDevice();
void SetUtc(DateTime utc);  // Makes the clock virtual.
void Advance(TimeSpan span);

}  // namespace Platform::Clock
