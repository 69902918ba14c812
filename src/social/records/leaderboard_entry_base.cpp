/*
 * Reads record fields leniently: Text turns a value into a string, and the number and flag readers
 * parse that string. A wrong type therefore ends as an empty optional or false.
 */
#include "social/records/leaderboard_entry_base.h"

#include <algorithm>
#include <utility>

#include "engine/base/strings.h"
#include "platform/device/clock.h"

namespace Systems {

int64_t UtcSecondsNow() {
    return Clock::UtcNow().Ticks() / kTicksPerSecond;
}

std::string RecordField::Text(const Snapshot& record, std::string_view field) {
    const Json& value = record.Value()[field];
    // A string comes back without quotes, while a number such as 42 is dumped as "42".
    return value.IsString() ? value.AsString() : value.IsNull() ? "" : value.Dump();
}

std::optional<int64_t> RecordField::Int64(const Snapshot& record, std::string_view field) {
    return ParseInteger(Text(record, field));
}

std::optional<int> RecordField::Int(const Snapshot& record, std::string_view field) {
    const auto number = Int64(record, field);
    // A number beyond int's range, such as 3000000000, gives no value instead of a truncated one.
    return number && std::in_range<int>(*number) ? std::optional<int>(*number) : std::nullopt;
}

bool RecordField::Flag(const Snapshot& record, std::string_view field) {
    return EqualsIgnoreCase(Text(record, field), "true");
}

bool RecordField::HasAll(const Snapshot& record, std::initializer_list<const char*> fields) {
    // Null alone counts as missing, so 0, false and an empty string pass.
    return std::ranges::none_of(fields, [&](const char* field) { return record.Value()[field].IsNull(); });
}

}  // namespace Systems
