/*
 * Writes each entry as a line of JSON to a file and keeps the entry itself in memory until Take
 * collects it. One lock covers both steps, so the file and the queue share one order.
 */
#include "platform/analytics/journal.h"

#include <fstream>
#include <utility>

#include "engine/base/mutex.h"
#include "platform/device/clock.h"
#include "platform/storage/data_folder.h"

namespace Platform {

using Engine::Json;

namespace {

constexpr std::streamoff kLargestFile = 1 << 20;
constexpr size_t kMostUntaken = 10'000;

struct State {
    Engine::RecursiveMutex mutex;  // A crash report may come from the middle of another entry.
    std::deque<JournalEntry> untaken;
};

// Allocated once and never freed, so an entry recorded while static objects are being destroyed
// still finds it.
State& TheState() {
    static State& state = *new State;
    return state;
}

// A report that cannot be written is lost: the game has no use for that error.
void Append(const std::string& line) {
    const std::filesystem::path path = DataFolder::File("journal.jsonl");
    std::ofstream file(path, std::ios::app);
    file << line << '\n' << std::flush;
    std::error_code ignored;
    // Measured after the write, so the last line may run past the limit. A failed stream gives -1
    // here, and nothing is renamed.
    if (file.tellp() >= kLargestFile)
        std::filesystem::rename(path, DataFolder::File("journal.old.jsonl"), ignored);
}

}  // namespace

Json JournalEntry::ToJson() const {
    return Json::Object({{"service", service}, {"name", name}, {"params", params}});
}

void Journal::Record(JournalEntry entry) {
    Json line = entry.ToJson();
    // Only the copy for the file loses them; Take still returns the whole entry.
    if (entry.isSecret) line.Erase("params");
    line.Set("time", Clock::UtcNow().UnixMilliseconds());

    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    Append(line.Dump());
    state.untaken.push_back(std::move(entry));
    if (state.untaken.size() > kMostUntaken) state.untaken.pop_front();
}

std::vector<JournalEntry> Journal::Take() {
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    const std::deque<JournalEntry> taken = std::exchange(state.untaken, {});
    return {taken.begin(), taken.end()};
}

}  // namespace Platform
