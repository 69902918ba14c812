/*
 * Builds paths from untrusted text and defines how keys compare. Locate, Below and Child build on
 * one another, so each key added passes the tests in Child. KeyNumber decides which keys count as
 * numbers, for both IsArrayKey and KeyOrder.
 */
#include "backend/database/path.h"

#include <charconv>
#include <limits>

#include "backend/base/value.h"

namespace Backend {
namespace {

constexpr size_t kDeepestPath = 32;
constexpr size_t kLongestKey = 768;  // In bytes of UTF-8, as the hosted database bounds its keys.

bool IsUtf8(const std::string& text) {
    if (std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; })) return true;
    // Dumping with this handler drops invalid bytes, so only valid text survives the round trip
    // unchanged.
    return Value::parse(Value(text).dump(-1, ' ', false, Value::error_handler_t::ignore)) == text;
}

bool IsValidKey(const std::string& key) {
    const auto isControl = [](unsigned char c) { return c < ' ' || c == 0x7f; };
    return !key.empty() && key.find_first_of(".$#[]/") == std::string::npos &&
           std::ranges::none_of(key, isControl) && IsUtf8(key);
}

}  // namespace

Path Locate(const std::string& instance, std::string_view keys) {
    if (!std::ranges::count(kInstances, instance)) throw Refusal(Status::NotFound, "No such database");
    return Below({instance}, keys);
}

Path Below(Path path, std::string_view keys) {
    for (size_t start = 0; start < keys.size();) {
        const size_t end = std::min(keys.find('/', start), keys.size());
        if (end > start) path = Child(std::move(path), std::string(keys.substr(start, end - start)));
        start = end + 1;
    }
    return path;
}

Path Child(Path path, const std::string& key) {
    if (!IsValidKey(key)) throw Refusal(Status::BadRequest, "Invalid key");
    // The size before the push includes the instance name, so a path holds at most 32 keys below
    // it.
    if (path.size() > kDeepestPath || key.size() > kLongestKey)
        throw Refusal(Status::BadRequest, "Path too long");
    path.push_back(key);
    return path;
}

std::string Join(const Path& path) {
    return fmt::to_string(fmt::join(path, "/"));
}

bool Overlap(const Path& a, const Path& b) {
    const auto [restOfA, restOfB] = std::ranges::mismatch(a, b);
    return restOfA == a.end() || restOfB == b.end();
}

std::optional<int> KeyNumber(std::string_view key) {
    int number = 0;
    std::from_chars(key.begin(), key.end(), number);
    // Spelling the number again rejects "012", "-0" and "12x". A number out of range leaves 0
    // behind, which does not match the key either.
    return std::to_string(number) == key ? std::optional(number) : std::nullopt;
}

bool IsArrayKey(std::string_view key, size_t childCount) {
    const int index = KeyNumber(key).value_or(-1);
    // With three children the highest index allowed is 4: five places, three of them filled.
    return index >= 0 && static_cast<size_t>(index) + 1 < 2 * childCount;
}

std::string KeyOrder(std::string_view key) {
    const auto number = KeyNumber(key);
    if (!number) return fmt::format("1{}", key);
    // Shifting by the smallest int makes the number non-negative, so fixed-width hex sorts by
    // value: -1 becomes 7fffffff and 0 becomes 80000000. The leading "0" puts numbers before the
    // "1" of other keys.
    return fmt::format("0{:08x}", int64_t{*number} - std::numeric_limits<int>::min());
}

}  // namespace Backend
