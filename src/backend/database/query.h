// What a read or a listener asks for: a node, or a range of its children in one order, and how the answer is
// printed.
#pragma once

#include <optional>

#include "backend/base/url.h"
#include "backend/base/value.h"
#include "backend/database/path.h"

namespace Backend {

struct Query {
    // Children in the order of their keys, of their own values, or of the value at a path below each.
    enum class Order { None, Key, Value, Child };

    Path path;
    Order order = Order::None;
    Path orderBy;  // The keys below each child, for Order::Child.
    std::optional<Value> startAt;
    std::optional<Value> endAt;
    std::optional<int64_t> limitToFirst;
    std::optional<int64_t> limitToLast;

    static Query FromUrl(const Url& url);  // Throws Refusal.

    bool operator==(const Query&) const = default;
};

// How the answer to a request is written out.
struct Printing {
    bool isPretty = false;
    bool isSilent = false;                // No body at all, and 204.
    bool isShallow = false;               // A child that is an object is sent as true.
    std::optional<std::string> download;  // A browser saves the answer as a file of this name.

    static Printing FromUrl(const Url& url);  // Throws Refusal.
};

}  // namespace Backend
