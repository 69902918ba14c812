// The form in which the database holds values: objects and plain leaves, with no null, no empty object and
// no array. An array is kept as an object with the keys 0, 1, 2...
#pragma once

#include "backend/base/value.h"
#include "backend/database/path.h"

namespace Backend {

// What a server value is made of: {".sv": "timestamp"} and {".sv": {"increment": n}}.
struct ServerValues {
    int64_t now = 0;
    std::function<Value(const Path&)> stored;  // The value there before the write.
};

// Checks a value sent for the path, and fills in its server values. Throws Refusal.
Value ToTree(const Value& sent, const Path& path, const ServerValues& values);

// The tree as clients get it: an object with mostly consecutive number keys is an array again.
Value WithArrays(Value tree);

size_t CountLeaves(const Value& tree);

}  // namespace Backend
