/*
 * Turns what the game asks of the device into either a line of text in a list or a call into
 * System, depending on one flag. The flag starts off, so requests pile up for TakeRequests until
 * PerformRequests sets it; nothing here clears it again. The clipboard is kept as its latest text
 * instead of a list.
 */
#include "platform/device/device.h"

#include <cctype>
#include <utility>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "platform/device/settings.h"
#include "platform/device/system.h"

namespace Platform::Device {
namespace {

using namespace Engine;

struct Rumble {
    float strength;
    int milliseconds;
};

// In the order of HapticPattern.
constexpr Rumble kRumbles[] = {{0.7f, 120}, {1.0f, 200}, {0.6f, 90},  {0.25f, 30}, {0.5f, 45},
                               {0.9f, 60},  {0.7f, 250}, {0.8f, 400}, {0.2f, 20}};

bool isPerforming = false;
std::vector<std::string> requests;
std::string recordedClipboard;

}  // namespace

void Vibrate(HapticPattern pattern) {
    if (!isPerforming) return requests.push_back(fmt::format("vibrate {}", EnumName(pattern)));
    // The enum value is the index into kRumbles, so a new pattern needs its row at the same
    // position: Light is 3 and gets 0.25 for 30 ms.
    const Rumble& rumble = kRumbles[static_cast<int>(pattern)];
    System::Rumble(rumble.strength, rumble.milliseconds);
}

void OpenUrl(std::string_view url) {
    // The desktop would as readily open a file or start a program.
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        return Log::Warning("Not a web or mail link: {}", url);
    }
    if (!isPerforming) return requests.push_back(fmt::format("open {}", url));
    System::OpenUrl(std::string(url));
}

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    // The byte is unsigned because std::isalnum is undefined for negative values. In UTF-8, "a é"
    // becomes "a%20%C3%A9".
    for (const unsigned char byte : text) {
        const bool isPlain = std::isalnum(byte) || std::string_view("-._~").find(byte) != text.npos;
        escaped += isPlain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

void RequestReview() {
    if (!isPerforming) return requests.push_back("review");
    // The store link passes the same prefix check as other links.
    OpenUrl(Settings::Text("link.playStore"));
}

void SetClipboard(std::string_view text) {
    recordedClipboard = text;
    if (isPerforming) System::SetClipboard(recordedClipboard);
}

std::string Clipboard() {
    if (!isPerforming) return recordedClipboard;
    return System::Clipboard();
}

int MemoryMegabytes() {
    return System::MemoryMegabytes();
}

void PerformRequests() {
    isPerforming = true;
    System::Start();
}

std::vector<std::string> TakeRequests() {
    // The exchange leaves an empty list, so no request is reported twice.
    return std::exchange(requests, {});
}

}  // namespace Platform::Device
