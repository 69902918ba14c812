// The answers to reads that many players make alike, such as a board's top 100, shared by every thread that
// serves reads. A writer forgets what its writes touch twice: while it writes, and again once they are
// committed. An answer read before a write that touched it is never kept.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "backend/base/message.h"
#include "backend/base/mutex.h"
#include "backend/database/path.h"

namespace Backend {

class ReadCache {
public:
    explicit ReadCache(size_t budget = 64 << 20) : _budget(budget) {}

    // Taken before reading; Keep refuses an answer if a write touched its path since.
    uint64_t Generation() const;

    std::optional<Response> Find(const Path& path, const std::string& key) const;
    void Keep(const Path& path, const std::string& key, uint64_t generation, const Response& response);

    void Forget(const std::vector<Path>& written);

private:
    struct Entry {
        std::map<std::string, Response> answers;  // By the rest of the query.
    };
    struct Written {
        uint64_t generation;
        Path path;
    };

    void ForgetLocked(const Path& path);

    mutable Mutex _mutex;
    size_t _budget;
    size_t _size = 0;
    uint64_t _generation = 0;
    std::map<std::string, Entry> _entries;  // By the joined path.
    std::deque<Written> _recent;            // The latest writes, to judge answers that were read meanwhile.
};

}  // namespace Backend
