/*
 * Reads and replaces whole files through stdio and POSIX calls, turning errno into the error text
 * of a FileResult. A write goes to a draft beside the target, is synced, and is then renamed over
 * it. Reads and writes first ask the fault counters, shared under one mutex, whether they have to
 * fail.
 */
#include "platform/storage/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <mutex>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/base/mutex.h"
#include "platform/device/kill_points.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;
using File = std::unique_ptr<FILE, decltype(&std::fclose)>;

// Uses errno as the last failing call left it, so nothing that may change errno can come between
// that call and this one.
FileResult LastError(const fs::path& path) {
    return {.error = fmt::format("{}: {}", path.string(), std::generic_category().message(errno))};
}

constexpr int kNoFault = -1;
constexpr int kEndless = -1;
Engine::Mutex faultGuard;
int writesBeforeFault = kNoFault;
int faultsLeft = kEndless;
fs::path unreadable;
int readFaultsLeft = 0;

// Counts down the good writes, then the failing ones. After FailWritesAfter(2, 1) two writes pass
// as the count goes 2, 1, 0; the third fails, takes faultsLeft from 1 to 0 and so lifts the fault;
// the fourth passes.
bool IsFaultDue() {
    const std::lock_guard lock(faultGuard);
    if (writesBeforeFault == kNoFault) return false;
    if (writesBeforeFault > 0) {
        --writesBeforeFault;
        return false;
    }
    // kEndless is negative, so it is never counted down and the fault stays.
    if (faultsLeft > 0 && --faultsLeft == 0) writesBeforeFault = kNoFault;
    return true;
}

bool IsReadFaultDue(const fs::path& path) {
    const std::lock_guard lock(faultGuard);
    // Paths are compared as written: another spelling of the same file does not match.
    if (unreadable.empty() || path != unreadable) return false;
    if (--readFaultsLeft == 0) unreadable.clear();
    return true;
}

FileResult WriteToDisk(const fs::path& path, std::string_view data) {
    if (IsFaultDue()) {
        errno = ENOSPC;
        return LastError(path);
    }
    const File file(std::fopen(path.c_str(), "wbe"), std::fclose);
    // The chain stops at the first failure, so errno belongs to that step. fflush has to precede
    // fsync, which only sees what has left the stdio buffer.
    const bool isWritten = file && std::fwrite(data.data(), 1, data.size(), file.get()) == data.size() &&
                           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return isWritten ? FileResult{} : LastError(path);
}

// A rename is on the disk only once its folder is.
void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

FileResult ReadFile(const fs::path& path) {
    if (IsReadFaultDue(path)) {
        errno = EIO;
        return LastError(path);
    }
    const File file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file) return LastError(path);
    FileResult result;
    char block[16 * 1024];
    // A count of zero means the end or an error; ferror below tells which.
    while (const size_t count = std::fread(block, 1, sizeof block, file.get()))
        result.data.append(block, count);
    return std::ferror(file.get()) ? LastError(path) : result;
}

FileResult WriteFileAtomically(const fs::path& path, std::string_view data) {
    // In the same folder as the target, because a rename replaces a file atomically only within
    // one file system.
    const fs::path draft = path.string() + ".new";
    FileResult result = WriteToDisk(draft, data);
    // Here the draft is complete and synced while the old file is still untouched.
    if (result) KillPoints::Pass("write");
    if (result && std::rename(draft.c_str(), path.c_str()) != 0) result = LastError(path);
    if (result) {
        SyncFolder(path.parent_path());
    } else {
        unlink(draft.c_str());
    }
    return result;
}

void FailWritesAfter(std::optional<int> count, std::optional<int> times) {
    const std::lock_guard lock(faultGuard);
    // A negative count acts as 0, so the very next write fails; fewer than one time acts as 1.
    writesBeforeFault = count ? std::max(*count, 0) : kNoFault;
    faultsLeft = times ? std::max(*times, 1) : kEndless;
}

void FailReadsOf(const fs::path& path, int times) {
    const std::lock_guard lock(faultGuard);
    unreadable = times > 0 ? path : fs::path();
    readFaultsLeft = times;
}

FileResult SetFileAside(const fs::path& path) {
    for (int number = 1;; ++number) {
        const fs::path aside = fmt::format("{}.damaged-{}", path.string(), number);
        if (access(aside.c_str(), F_OK) == 0) continue;
        return std::rename(path.c_str(), aside.c_str()) == 0 ? FileResult{} : LastError(path);
    }
}

}  // namespace Platform
