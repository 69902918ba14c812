// What Device has the device itself do, once requests are performed: through SDL on the desktop
// (system.cpp), through the browser in the page (web/platform/device/system.cpp).
#pragma once

#include <string>

namespace Platform::System {

void Start();
// A strength from 0 to 1.
void Rumble(float strength, int milliseconds);
// Logs a warning when the link cannot be opened.
void OpenUrl(const std::string& url);
void SetClipboard(const std::string& text);
std::string Clipboard();
int MemoryMegabytes();

}  // namespace Platform::System
