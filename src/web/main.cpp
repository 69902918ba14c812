// The game in a web page. The page's script (page/stackmoor.js) starts it once and then calls in at each of
// the browser's animation frames and for each event; none of these calls waits.
#include <cstdlib>
#include <memory>

#include <fmt/format.h>

#include "app/app.h"
#include "engine/base/log.h"
#include "engine/content/catalogue.h"
#include "platform/device/settings.h"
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
    Systems::StartOnDevice();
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
}
