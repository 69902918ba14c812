/*
 * Carries out device requests through SDL. Start brings up the joystick subsystem that Rumble
 * relies on, and Controller finds the joystick anew at each rumble, so one plugged in later is
 * picked up.
 */
#include "platform/device/system.h"

#include <memory>
#include <utility>

#include <SDL.h>

#include "engine/base/log.h"

namespace Platform::System {
namespace {

SDL_Joystick* Controller() {
    static SDL_Joystick* controller = nullptr;
    if (controller && !SDL_JoystickGetAttached(controller)) {
        // Clearing the pointer lets the next step open another joystick in the same call.
        SDL_JoystickClose(std::exchange(controller, nullptr));
    }
    if (!controller && SDL_NumJoysticks() > 0) controller = SDL_JoystickOpen(0);
    return controller;
}

}  // namespace

void Start() {
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);  // Without it there is no rumble, and nothing else is lost.
}

void Rumble(float strength, int milliseconds) {
    // A strength of 0.25 gives 16383 of 65535. Above 1 the result would not fit in Uint16.
    const auto level = static_cast<Uint16>(strength * SDL_MAX_UINT16);
    if (SDL_Joystick* controller = Controller()) SDL_JoystickRumble(controller, level, level, milliseconds);
}

void OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Engine::Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

void SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

std::string Clipboard() {
    // SDL allocates this text, so SDL_free has to release it.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

int MemoryMegabytes() {
    return SDL_GetSystemRAM();
}

}  // namespace Platform::System
