// What a read or a listener asks for: a node, or a range of its children in the order of one of their fields.
#pragma once

#include <optional>

#include "backend/base/url.h"
#include "backend/base/value.h"
#include "backend/database/path.h"

namespace Backend {

struct Query {
    Path path;
    std::string orderBy;  // Empty for the whole node.
    std::optional<Value> startAt;
    std::optional<Value> endAt;
    std::optional<int64_t> limitToLast;

    static Query FromUrl(const Url& url);  // Throws Refusal.

    bool operator==(const Query&) const = default;
};

}  // namespace Backend
