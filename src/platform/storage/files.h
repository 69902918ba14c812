// Whole files, read and replaced in one piece. Failures are reported, never thrown.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

struct FileResult {
    std::string data;        // What was read.
    std::string error;       // Empty on success.
    bool isDamaged = false;  // It was read, and is not what was written. Any other failure may pass.

    explicit operator bool() const { return error.empty(); }
};

FileResult ReadFile(const std::filesystem::path& path);

// Whenever the process or the machine stops, and whatever fails, the file is whole: the old or the new one.
FileResult WriteFileAtomically(const std::filesystem::path& path, std::string_view data);

// For tests and the driver: after `count` more writes have succeeded, writes fail as on a full disk: so many
// times, or until the fault is lifted with nullopt.
void FailWritesAfter(std::optional<int> count, std::optional<int> times = std::nullopt);

// For tests and the driver: the next `times` reads of that file fail as on a failing disk. An empty path
// lifts the fault.
void FailReadsOf(const std::filesystem::path& path, int times = 1);

// Renames a damaged file to the first free "<name>.damaged-N", for someone to recover.
FileResult SetFileAside(const std::filesystem::path& path);

}  // namespace Platform
