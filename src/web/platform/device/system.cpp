#include "platform/device/system.h"

#include "web/engine/page/page.h"

// A browser has no rumble for a page to ask for, and the clipboard cannot be read without the player's
// permission, so the page keeps what the game copied.
namespace Platform::System {
namespace {

std::string copied;

}  // namespace

void Start() {}

void Rumble(float, int) {}

void OpenUrl(const std::string& url) {
    page_open_url(url.data(), url.size());
}

void SetClipboard(const std::string& text) {
    copied = text;
    page_set_clipboard(text.data(), text.size());
}

std::string Clipboard() {
    return copied;
}

int MemoryMegabytes() {
    return page_memory_megabytes();
}

}  // namespace Platform::System
