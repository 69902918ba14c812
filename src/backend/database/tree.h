// The form in which the database holds values: objects and plain leaves, with no null, no empty object and
// no array. An array is kept as an object with the keys 0, 1, 2...
#pragma once

#include "backend/base/value.h"
#include "backend/database/path.h"

namespace Backend {

// Checks a value sent for the path, and fills in its server timestamps. Throws Refusal.
Value ToTree(const Value& sent, const Path& path, int64_t now);

// The tree as clients get it: an object with mostly consecutive number keys is an array again.
Value WithArrays(Value tree);

size_t CountLeaves(const Value& tree);

}  // namespace Backend
