/*
 * Keeps finished responses in memory, first by joined path and then by query key, within a budget
 * of bytes and under one mutex. A reader takes the generation, reads the store, and hands both the
 * answer and that generation to Keep. Every forgotten path raises the generation and joins a
 * bounded log, which Keep searches for overlapping writes.
 */
#include "backend/database/read_cache.h"

#include <algorithm>

namespace Backend {
namespace {

constexpr size_t kWritesRemembered = 4096;

}  // namespace

uint64_t ReadCache::Generation() const {
    const std::lock_guard lock(_mutex);
    return _generation;
}

std::optional<Response> ReadCache::Find(const Path& path, const std::string& key) const {
    const std::lock_guard lock(_mutex);
    const auto entry = _entries.find(Join(path));
    if (entry == _entries.end()) return std::nullopt;
    const auto answer = entry->second.answers.find(key);
    if (answer == entry->second.answers.end()) return std::nullopt;
    return answer->second;
}

void ReadCache::Keep(const Path& path, const std::string& key, uint64_t generation,
                     const Response& response) {
    const size_t size = response.body.size() + key.size();
    const std::lock_guard lock(_mutex);
    if (size > _budget / 4) return;
    // Each write adds one to the generation and one record to the log. If more writes have passed
    // than the log holds, some can no longer be checked, so the answer is refused unseen.
    const bool tooOld = _generation - generation > _recent.size();
    if (generation != _generation && (tooOld || std::ranges::any_of(_recent, [&](const Written& write) {
                                          return write.generation > generation && Overlap(write.path, path);
                                      }))) {
        return;
    }
    if (_size + size > _budget) {
        _entries.clear();
        _size = 0;
    }
    // Only a new answer adds to the size; one already kept under this key stays as it is.
    if (_entries[Join(path)].answers.try_emplace(key, response).second) _size += size;
}

void ReadCache::Forget(const std::vector<Path>& written) {
    const std::lock_guard lock(_mutex);
    for (const Path& path : written) ForgetLocked(path);
}

// What lies above the path is found key by key, and what lies below it is one range of joined paths.
void ReadCache::ForgetLocked(const Path& path) {
    _recent.push_back({++_generation, path});
    if (_recent.size() > kWritesRemembered) _recent.pop_front();
    const auto drop = [&](auto entry) {
        for (const auto& [key, answer] : entry->second.answers) _size -= key.size() + answer.body.size();
        return _entries.erase(entry);
    };
    for (size_t length = 1; length <= path.size(); ++length) {
        const auto above = _entries.find(Join({path.begin(), path.begin() + length}));
        if (above != _entries.end()) drop(above);
    }
    // The slash keeps siblings out: forgetting "a/b" drops "a/b/c" but not "a/bc". The loop above
    // has already dropped "a/b" itself.
    const std::string below = Join(path) + "/";
    for (auto entry = _entries.lower_bound(below);
         entry != _entries.end() && entry->first.starts_with(below);) {
        entry = drop(entry);
    }
}

}  // namespace Backend
