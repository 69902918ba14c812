#include "platform/storage/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace Platform::DataFolder {
namespace {

namespace fs = std::filesystem;

fs::path opened;

struct TemporaryFolder {
    fs::path path;

    TemporaryFolder() {
        std::string name = fs::temp_directory_path() / "stackmoor-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make a temporary data folder.");
        path = name;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

}  // namespace

fs::path Standard() {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("Brambletoft", "Stackmoor"),
                                                          SDL_free);
    if (!path) throw std::runtime_error(fmt::format("There is no folder to save in: {}", SDL_GetError()));
    return path.get();
}

void Open(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);

    // Locking the folder itself works when it is read-only, and the lock ends with the process however
    // that ends. The descriptor stays open on purpose.
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        if (!error) error.assign(errno, std::generic_category());
        throw std::runtime_error(
            fmt::format("Cannot use the data folder {}: {}.", folder.string(), error.message()));
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw std::runtime_error(fmt::format("Stackmoor is already running on {}.", folder.string()));
    }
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
