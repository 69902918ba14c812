/*
 * Decides which folder saved files go to. Open sets the shared path that Path and File read, so it
 * has to run first: a path handed out earlier points into the temporary folder.
 */
#include "platform/storage/data_folder.h"

#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

#include "platform/storage/device_folders.h"

namespace Platform::DataFolder {
namespace {

namespace fs = std::filesystem;

fs::path opened;

struct TemporaryFolder {
    fs::path path = DeviceFolders::MakeTemporary();

    ~TemporaryFolder() { DeviceFolders::Remove(path); }
};

}  // namespace

void Open(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // An error counts only when no directory is there.
    if (error && !fs::is_directory(folder)) {
        throw std::runtime_error(
            fmt::format("Cannot use the data folder {}: {}.", folder.string(), error.message()));
    }
    // Claimed before the assignment, so a refused folder leaves the earlier path in force.
    DeviceFolders::Claim(folder);
    opened = fs::absolute(folder);
}

const fs::path& Path() {
    if (!opened.empty()) return opened;
    static const TemporaryFolder temporary;
    return temporary.path;
}

fs::path File(std::string_view name) {
    return Path() / name;
}

}  // namespace Platform::DataFolder
