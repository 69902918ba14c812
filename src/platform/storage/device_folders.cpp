/*
 * Implements the folder services with SDL for the user's folder and POSIX calls for the lock and
 * the temporary folders.
 */
#include "platform/storage/device_folders.h"

#include <cerrno>
#include <memory>
#include <stdexcept>
#include <system_error>

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/storage/data_folder.h"

namespace Platform {

namespace fs = std::filesystem;

fs::path DataFolder::Standard() {
    // SDL hands over a string that has to be released with SDL_free, hence the custom deleter.
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("Brambletoft", "Stackmoor"),
                                                          SDL_free);
    if (!path) throw std::runtime_error(fmt::format("There is no folder to save in: {}", SDL_GetError()));
    return path.get();
}

// Locking the folder itself works when it is read-only, and the lock ends with the process however that ends.
// The descriptor stays open on purpose.
void DeviceFolders::Claim(const fs::path& folder) {
    // O_CLOEXEC keeps a child program from inheriting the descriptor, and with it the lock.
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        throw std::runtime_error(fmt::format("Cannot use the data folder {}: {}.", folder.string(),
                                             std::generic_category().message(errno)));
    }
    // Only EWOULDBLOCK means that someone else holds the lock. After any other failure the game
    // goes on without one.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw std::runtime_error(fmt::format("Stackmoor is already running on {}.", folder.string()));
    }
}

fs::path DeviceFolders::MakeTemporary() {
    // mkdtemp replaces the six X's in place, so it needs a writable string, which then holds the
    // real name.
    std::string name = fs::temp_directory_path() / "stackmoor-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make a temporary data folder.");
    return name;
}

void DeviceFolders::Remove(const fs::path& folder) {
    // The error code overload reports instead of throwing; this runs from a destructor, where an
    // exception would end the process.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

}  // namespace Platform
