// The range of every number in the player record. Numbers from outside (a damaged or edited save, another
// device's copy, the remote configuration) come into range where they enter, and sums saturate, so no
// stock goes negative and no reward on top of the largest one overflows.
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

#include "core/record/player_data_type.h"
#include "engine/base/json.h"

namespace Systems::RecordRanges {

inline constexpr int kMostAmount = 1'000'000'000;  // Any stock or count; twice it still fits an int.
inline constexpr int kMostLevel = 1'000'000;

struct Range {
    int64_t least = 0;
    int64_t most = kMostAmount;

    int Clamp(int64_t value) const;
};

// Of a record member, by its name and the name of the member that holds it ("" at the top).
Range OfMember(std::string_view parent, std::string_view name);
Range OfKey(PlayerDataType key);

// Every number in the record, nested ones and repeated members included, brought into its range.
Engine::Json Clamped(const Engine::Json& record);

// Every number in a configuration value brought into [-kMostAmount, kMostAmount].
Engine::Json ClampedConfig(const Engine::Json& value);

// The sum, kept within the range, which by default is every int.
inline constexpr Range kAnyInt{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
int SaturatingAdd(int value, int64_t amount, Range range = kAnyInt);

}  // namespace Systems::RecordRanges
