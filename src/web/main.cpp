// The game in a web page. The page's script (page/stackmoor.js) starts it once and then calls in at each of
// the browser's animation frames and for each event; none of these calls waits.
#include <cstdlib>
#include <memory>
#include <random>

#include <fmt/format.h>

#include "app/app.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/content/catalogue.h"
#include "engine/input/input.h"
#include "platform/device/clock.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/online/online.h"
#include "platform/storage/data_folder.h"
#include "web/engine/page/page.h"
#include "web/engine/window/page_window.h"

#define STACKMOOR_EXPORT(name) __attribute__((export_name(#name)))

namespace {

using namespace Engine;
using namespace Platform;

std::unique_ptr<PageWindow> window;

void Play() {
    DataFolder::Open(DataFolder::Standard());
    if (std::string backend; Web::Query("backend", backend)) Settings::Override("backend.url", backend);
    Catalogue::Open("/content");

    window = std::make_unique<PageWindow>();
    Audio::Open();
    Device::PerformRequests();
    Clock::FollowDevice();
    Random = RandomSource(std::random_device()());
    Online::Connect({});

    Systems::StartApp();
}

}  // namespace

extern "C" {

// True when the game has started; otherwise it has printed why not.
STACKMOOR_EXPORT(stackmoor_start) bool StackmoorStart() {
    try {
        Play();
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return false;
    }
}

STACKMOOR_EXPORT(stackmoor_frame) void StackmoorFrame(double now) {
    if (window) window->RunFrame(now);
}

STACKMOOR_EXPORT(stackmoor_hidden) void StackmoorHidden(bool hidden) {
    if (window) window->SetHidden(hidden);
}

// 0 down, 1 move, 2 up, 3 cancel; in device pixels from the canvas's top left, at the page's time in seconds.
STACKMOOR_EXPORT(stackmoor_pointer) void StackmoorPointer(int kind, float x, float y, double time) {
    switch (kind) {
        case 0: return Input::PushPointerDown({x, y}, time);
        case 1: return Input::PushPointerMove({x, y}, time);
        case 2: return Input::PushPointerUp({x, y}, time);
        default: return Input::CancelPointer();
    }
}

STACKMOOR_EXPORT(stackmoor_wheel) void StackmoorWheel(float x, float y, float across, float up) {
    Input::PushWheel({x, y}, {across, up});
}

// A key of engine/input/input.h's Key.
STACKMOOR_EXPORT(stackmoor_key) void StackmoorKey(int key, bool control, bool shift) {
    Input::PushKey(static_cast<Key>(key), control, shift);
}

STACKMOOR_EXPORT(stackmoor_text) void StackmoorText(const char* text, size_t length) {
    Input::PushText({text, length});
}

// Room in the module's memory for what the page hands in.
STACKMOOR_EXPORT(stackmoor_alloc) void* StackmoorAlloc(size_t size) {
    return std::malloc(size);
}

STACKMOOR_EXPORT(stackmoor_free) void StackmoorFree(void* memory) {
    std::free(memory);
}
}
