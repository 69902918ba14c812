// The driver's program on a copy of a test's data folder, as the player starting the game again. The test's
// own process keeps its claim on the folder, so the copy is what closing the game left.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include <gmock/gmock.h>

#include "engine/content/catalogue.h"

namespace Systems {

// `script` is for printf: "until scene Menu\\nrecord". Gives what the driver answered.
inline std::string StartAgain(const std::filesystem::path& folder, std::string_view options,
                              std::string_view script) {
    const std::filesystem::path copy = folder.parent_path() / "again";
    std::filesystem::remove_all(copy);
    std::filesystem::copy(folder, copy, std::filesystem::copy_options::recursive);
    const auto program = Catalogue::DefaultFolder().parent_path() / "stackmoor-drive";
    const std::string command = fmt::format("printf '{}' | '{}' --data '{}' {} 2>/dev/null", script,
                                            program.string(), copy.string(), options);
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    for (int byte; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
    EXPECT_EQ(WEXITSTATUS(pclose(pipe)), 0) << output;
    return output;
}

}  // namespace Systems
