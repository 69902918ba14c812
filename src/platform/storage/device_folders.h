// What the device gives the data folder: on the desktop the user's folder, a lock on it and temporary folders
// (device_folders.cpp); in the page its persistent storage (web/platform/storage/device_folders.cpp).
#pragma once

#include <filesystem>

namespace Platform::DeviceFolders {

// Claims the folder until the process ends. Throws std::runtime_error, with a line for the player, when the
// folder cannot be used or another copy of the game has claimed it.
void Claim(const std::filesystem::path& folder);

// A new empty folder, and its removal.
std::filesystem::path MakeTemporary();
void Remove(const std::filesystem::path& folder);

}  // namespace Platform::DeviceFolders
