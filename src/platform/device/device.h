// What the game asks of the device it runs on. Requests are only recorded, for tests and the driver to
// read, until the app has them performed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class HapticPattern { Warning, Failure, Success, Light, Medium, Heavy, Default, Vibrate, Selection };

namespace Device {

// Rumbles a game controller, where there is one.
void Vibrate(HapticPattern pattern);

// Opens a web page or, for a "mailto:" link, the mail app. Any other kind of link is refused.
void OpenUrl(std::string_view url);

// Percent-encodes text for use inside a link.
std::string EscapeUrl(std::string_view text);

// A desktop has no rating prompt of its own: this opens the game's store page.
void RequestReview();

void SetClipboard(std::string_view text);
std::string Clipboard();

int MemoryMegabytes();

void PerformRequests();

// The requests recorded since the last call: "vibrate Light", "open https://...", "review".
std::vector<std::string> TakeRequests();

}  // namespace Device
}  // namespace Platform
