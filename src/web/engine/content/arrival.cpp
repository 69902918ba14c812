#include "engine/content/arrival.h"

#include <chrono>
#include <string>
#include <unordered_map>

#include "engine/base/log.h"
#include "web/engine/page/page.h"

// The page's script fetches a file when it is first asked for, puts it into the page's file system and tells
// the game through stackmoor_content_arrived, between frames. The files that the engine reads the moment it
// needs them (texts, data, fonts) are there before the game starts.
namespace Engine::Arrival {
namespace {

using Clock = std::chrono::steady_clock;

// A file that failed to come is tried again when it is asked for this long after.
constexpr auto kRetryAfter = std::chrono::seconds(5);

enum class State { Coming, Here, Failed };

struct File {
    State state = State::Coming;
    Clock::time_point failedAt;
    bool hasFailed = false;  // Told of once: offline, a file fails again and again.
    int64_t size = 0;
};

std::unordered_map<std::string, File> files;  // By name; one that was never asked for nor read is not listed.
int awaited = 0;
bool waited = false;
int64_t askedBytes = 0;  // Since nothing was awaited.
int64_t arrivedBytes = 0;

const File* Known(const Asset& asset) {
    const auto found = files.find(asset.file);
    return found == files.end() ? nullptr : &found->second;
}

// Called by the page's script when a file that was asked for has come, or has failed to.
void Arrive(const std::string& name, bool isHere) {
    const auto found = files.find(name);
    if (found == files.end() || found->second.state != State::Coming) return;
    File& file = found->second;
    --awaited;
    if (!isHere && !file.hasFailed) Log::Error("Content: the file {} did not arrive", name);
    file.state = isHere ? State::Here : State::Failed;
    file.failedAt = Clock::now();
    file.hasFailed = file.hasFailed || !isHere;
    if (isHere) arrivedBytes += file.size;
    if (awaited == 0) askedBytes = arrivedBytes = 0;
}

}  // namespace

bool IsHere(const Asset& asset) {
    if (const File* file = Known(asset)) return file->state == State::Here;
    std::error_code ignored;
    if (!std::filesystem::exists(asset.Path(), ignored)) return false;
    files[asset.file].state = State::Here;
    return true;
}

void Ask(const Asset& asset) {
    if (IsHere(asset)) return;
    const auto [found, isNew] = files.try_emplace(asset.file);
    File& file = found->second;
    if (!isNew && (file.state == State::Coming || Clock::now() - file.failedAt < kRetryAfter)) return;
    file.state = State::Coming;
    file.size = asset.size;
    ++awaited;
    askedBytes += asset.size;
    page_content_fetch(asset.file.data(), asset.file.size());
}

bool IsAwaited(const Asset& asset) {
    const File* file = Known(asset);
    return file && file->state == State::Coming;
}

bool IsAnyAwaited() {
    return awaited > 0;
}

float ShareArrived() {
    return askedBytes > 0 ? static_cast<float>(arrivedBytes) / static_cast<float>(askedBytes) : 1.0f;
}

void NoteWaited() {
    waited = true;
}

bool TakeWaited() {
    return std::exchange(waited, false);
}

}  // namespace Engine::Arrival

extern "C" __attribute__((export_name("stackmoor_content_arrived"))) void StackmoorContentArrived(
    const char* name, size_t length, bool isHere) {
    Engine::Arrival::Arrive({name, length}, isHere);
}
