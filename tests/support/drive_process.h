// The driver's program run as a process of its own on one player's folder, as an outside script runs it.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include <sys/wait.h>

#include "engine/content/catalogue.h"
#include "platform/storage/files.h"

namespace Systems {

struct DriveOutcome {
    int status;
    std::string output;  // The answers, and the log lines.
};

inline std::filesystem::path DriveProgram() {
    return Engine::Catalogue::DefaultFolder().parent_path() / "stackmoor-drive";
}

// Runs the commands of `script`, one a line, until their end closes the game.
inline DriveOutcome RunDrive(const std::filesystem::path& folder, std::string_view options,
                             std::string_view script) {
    const std::filesystem::path commands = folder.string() + ".commands";
    Platform::WriteFileAtomically(commands, script);
    const std::string command = fmt::format("'{}' --data '{}' {} < '{}' 2>&1", DriveProgram().string(),
                                            folder.string(), options, commands.string());
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    for (int byte; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
    const int status = pclose(pipe);
    std::filesystem::remove(commands);
    return {WEXITSTATUS(status), output};
}

}  // namespace Systems
