#include "platform/device/device.h"

#include <cctype>
#include <utility>

#include <SDL.h>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "platform/device/settings.h"

namespace Platform::Device {
namespace {

using namespace Engine;

struct Rumble {
    float strength;
    Uint32 milliseconds;
};

// In the order of HapticPattern.
constexpr Rumble kRumbles[] = {{0.7f, 120}, {1.0f, 200}, {0.6f, 90},  {0.25f, 30}, {0.5f, 45},
                               {0.9f, 60},  {0.7f, 250}, {0.8f, 400}, {0.2f, 20}};

bool isPerforming = false;
std::vector<std::string> requests;
std::string recordedClipboard;

SDL_Joystick* Controller() {
    static SDL_Joystick* controller = nullptr;
    if (controller && !SDL_JoystickGetAttached(controller)) {
        SDL_JoystickClose(std::exchange(controller, nullptr));
    }
    if (!controller && SDL_NumJoysticks() > 0) controller = SDL_JoystickOpen(0);
    return controller;
}

}  // namespace

void Vibrate(HapticPattern pattern) {
    if (!isPerforming) return requests.push_back(fmt::format("vibrate {}", EnumName(pattern)));
    const Rumble& rumble = kRumbles[static_cast<int>(pattern)];
    const auto strength = static_cast<Uint16>(rumble.strength * SDL_MAX_UINT16);
    if (SDL_Joystick* controller = Controller()) {
        SDL_JoystickRumble(controller, strength, strength, rumble.milliseconds);
    }
}

void OpenUrl(std::string_view url) {
    // The desktop would as readily open a file or start a program.
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        return Log::Warning("Not a web or mail link: {}", url);
    }
    if (!isPerforming) return requests.push_back(fmt::format("open {}", url));
    if (SDL_OpenURL(std::string(url).c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const unsigned char byte : text) {
        const bool isPlain = std::isalnum(byte) || std::string_view("-._~").find(byte) != text.npos;
        escaped += isPlain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

void RequestReview() {
    if (!isPerforming) return requests.push_back("review");
    OpenUrl(Settings::Text("link.playStore"));
}

void SetClipboard(std::string_view text) {
    recordedClipboard = text;
    if (isPerforming) SDL_SetClipboardText(recordedClipboard.c_str());
}

std::string Clipboard() {
    if (!isPerforming) return recordedClipboard;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text.get();
}

int MemoryMegabytes() {
    return SDL_GetSystemRAM();
}

void PerformRequests() {
    isPerforming = true;
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);  // Without it there is no rumble, and nothing else is lost.
}

std::vector<std::string> TakeRequests() {
    return std::exchange(requests, {});
}

}  // namespace Platform::Device
