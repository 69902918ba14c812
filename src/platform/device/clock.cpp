#include "platform/device/clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace Platform::Clock {
namespace {

constexpr int64_t kVirtualStart = DateTime::UnixEpoch().AddSeconds(1'803'895'200).Ticks();

std::atomic<bool> followsDevice = false;
std::atomic<int64_t> ticks = kVirtualStart;  // The virtual time, or else the distance from the device's.

DateTime DeviceTime() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixMilliseconds(duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
}

}  // namespace

DateTime UtcNow() {
    return (followsDevice ? DeviceTime() : DateTime()) + TimeSpan(ticks);
}

DateTime Now() {
    return ToLocal(UtcNow());
}

DateTime Today() {
    return Now().Date();
}

DateTime ToLocal(DateTime utc) {
    // Only the C library knows every form that TZ may take.
    const std::time_t seconds = utc.UnixMilliseconds() / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return utc + TimeSpan(local.tm_gmtoff * kTicksPerSecond);
}

void FollowDevice() {
    followsDevice = true;
    ticks = 0;
}

void SetUtc(DateTime utc) {
    followsDevice = false;
    ticks = utc.Ticks();
}

void Advance(TimeSpan span) {
    ticks += span.Ticks();
}

}  // namespace Platform::Clock
