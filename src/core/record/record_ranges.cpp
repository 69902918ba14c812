/*
 * Brings numbers into range, either one at a time or throughout a JSON value. The walk rebuilds
 * the value from the inside out and asks a range function about each number, giving it the
 * member's name and its holder's name. The record and the configuration share this walk and differ
 * only in that function. Members without an entry in the table get the default range, from 0 to
 * kMostAmount.
 */
#include "core/record/record_ranges.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/base/strings.h"

namespace Systems::RecordRanges {
namespace {

using namespace Engine;
using enum PlayerDataType;
using RangeOf = std::function<Range(std::string_view parent, std::string_view name)>;

struct NamedRange {
    std::string_view parent;
    std::string_view name;
    Range range;
};

// The members whose range is not [0, kMostAmount]. Names are matched as reading does, case aside.
constexpr NamedRange kRanges[] = {
    {"", "level", {1, kMostLevel}},
    {"levelAttemptData", "level", {-1, kMostLevel}},
    {"levelAttemptData", "attemptCount", {-1, kMostAmount}},
    {"", "collection", {1, kMostAmount}},
    {"", "seasonalPassIndex", {1, kMostAmount}},
    {"leagueProgression", "roundCumulative", {1, kMostAmount}},
    {"leagueProgression", "roundCurrent", {1, kMostAmount}},
    {"", "signin_state", {0, 3}},
    {"", "streak", {0, 3}},
};

Json ClampedNumber(const Json& value, Range range) {
    if (value.IsInteger()) return range.Clamp(value.AsInt64());
    const double number = value.AsDouble();
    // NaN fails every comparison, so without this test it would reach the last line and come out
    // as range.most.
    if (std::isnan(number)) return range.least;
    if (number >= static_cast<double>(range.least) && number <= static_cast<double>(range.most)) return value;
    return number < 0 ? range.least : range.most;
}

// List items keep the list's own parent and name, so each item gets the range of the list. In an
// object, the name becomes the parent: a level of -1 stays inside levelAttemptData but becomes 1
// at the top.
Json ClampedValue(const Json& value, std::string_view parent, std::string_view name, const RangeOf& rangeOf) {
    if (value.IsNumber()) return ClampedNumber(value, rangeOf(parent, name));
    if (value.IsArray()) {
        Json::Items items;
        for (const Json& item : value.AsArray()) items.push_back(ClampedValue(item, parent, name, rangeOf));
        return Json::Array(std::move(items));
    }
    if (!value.IsObject()) return value;
    // Members are appended one by one, not looked up by key, so a repeated key has each of its
    // values clamped.
    Json::Members members;
    for (const auto& [key, member] : value.AsObject())
        members.emplace_back(key, ClampedValue(member, name, key, rangeOf));
    return Json::Object(std::move(members));
}

}  // namespace

// The cast loses nothing as long as both bounds fit an int, and least must not exceed most.
int Range::Clamp(int64_t value) const {
    return static_cast<int>(std::clamp(value, least, most));
}

Range OfMember(std::string_view parent, std::string_view name) {
    for (const NamedRange& named : kRanges) {
        if (EqualsIgnoreCase(named.parent, parent) && EqualsIgnoreCase(named.name, name)) return named.range;
    }
    return {};
}

// A key whose member has an entry in kRanges needs a case here too, or it gets the default range.
Range OfKey(PlayerDataType key) {
    switch (key) {
        case level: return OfMember("", "level");
        case collection: return OfMember("", "collection");
        case leagueRoundCumulative: return OfMember("leagueProgression", "roundCumulative");
        case leagueRoundCurrent: return OfMember("leagueProgression", "roundCurrent");
        default: return {};
    }
}

Json Clamped(const Json& record) {
    return ClampedValue(record, "", "", OfMember);
}

// Names play no part here, and negative numbers are allowed: -5 stays -5.
Json ClampedConfig(const Json& value) {
    return ClampedValue(value, "", "", [](std::string_view, std::string_view) {
        return Range{-kMostAmount, kMostAmount};
    });
}

// With the default range, 2,000,000,000 plus 2,000,000,000 gives 2,147,483,647.
int SaturatingAdd(int value, int64_t amount, Range range) {
    const int64_t widest = kAnyInt.most;  // Keeps the sum of two int64 values from overflowing.
    return range.Clamp(std::clamp(amount, -widest, widest) + value);
}

}  // namespace Systems::RecordRanges
