// The game in a web page. The page's script (page/stackmoor.js) starts it once and then calls in at each of
// the browser's animation frames and for each event; none of these calls waits.
#include <cstdlib>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "app/app.h"
#include "engine/base/log.h"
#include "engine/content/arrival.h"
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
bool hasShown = false;

void Play() {
    DataFolder::Open(DataFolder::Standard());
    if (std::string backend; Web::Query("backend", backend)) Settings::Override("backend.url", backend);
    Catalogue::Open("/content");

    window = std::make_unique<PageWindow>();
    Systems::StartOnDevice();
}

// A model is read the moment an object is made with it, so all of them come once the first screen is up,
// while the splash waits, and the next scene is built only when they are here. Pictures and sounds come as
// they are first drawn or played.
void AskForModels() {
    for (const Asset& asset : Catalogue::All()) {
        if (asset.kind == AssetKind::Mesh) Arrival::Ask(asset);
    }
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

// Answers whether the frame drew a picture.
STACKMOOR_EXPORT(stackmoor_frame) bool StackmoorFrame(double now) {
    if (!window || !window->RunFrame(now)) return false;
    if (!std::exchange(hasShown, true)) AskForModels();
    return true;
}

STACKMOOR_EXPORT(stackmoor_hidden) void StackmoorHidden(bool hidden) {
    if (window) window->SetHidden(hidden);
}
}
