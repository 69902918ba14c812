// The folder that keeps the player's files between runs. Unless one is opened first, it is a temporary
// folder that goes with the process, so no test can touch a real player's save.
#pragma once

#include <filesystem>
#include <string_view>

namespace Platform::DataFolder {

// The user's standard one.
std::filesystem::path Standard();

// Makes the folder if need be and claims it until the process ends. Throws std::runtime_error, with a line
// for the player, when it cannot be made or another copy of the game has claimed it.
void Open(const std::filesystem::path& folder);

const std::filesystem::path& Path();
std::filesystem::path File(std::string_view name);

}  // namespace Platform::DataFolder
