// The driver's program on one player's folder, for journeys that close the game and start it again.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "engine/content/catalogue.h"

namespace Systems {

// Runs the script, one command a line, and gives all that the program wrote. It has to end well.
inline std::string RunDriver(const std::filesystem::path& folder, std::string_view options,
                             std::string_view script) {
    const auto program = Catalogue::DefaultFolder().parent_path() / "stackmoor-drive";
    const std::string command = fmt::format("printf '{}' | '{}' --data '{}' {} 2>&1", script,
                                            program.string(), folder.string(), options);
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    for (int byte; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
    EXPECT_EQ(WEXITSTATUS(pclose(pipe)), 0) << output.substr(0, 2000);
    return output;
}

}  // namespace Systems
