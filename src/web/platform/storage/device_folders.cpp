#include "platform/storage/device_folders.h"

#include <system_error>

#include "platform/storage/data_folder.h"

// The page's file system lives in memory and is kept in the browser's persistent storage by the page's script
// (src/web/page/files.js); src/web/page/claim.js keeps a second tab of the game from opening the same
// storage.
namespace Platform {

namespace fs = std::filesystem;

fs::path DataFolder::Standard() {
    return "/data";
}

void DeviceFolders::Claim(const fs::path&) {}

fs::path DeviceFolders::MakeTemporary() {
    static int made = 0;
    const fs::path folder = fs::path("/tmp") / std::to_string(++made);
    fs::create_directories(folder);
    return folder;
}

void DeviceFolders::Remove(const fs::path& folder) {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

}  // namespace Platform
