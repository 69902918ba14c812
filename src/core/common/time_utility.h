// Dates as the player record stores them, and as people say them.
#pragma once

#include <string>
#include <string_view>

#include "core/common/systems.h"
#include "platform/device/clock.h"

namespace Systems {
namespace TimeUtility {

std::string DateTimeToString(DateTime date);
DateTime StringToDateTime(std::string_view text);  // The minimum date for an empty or unreadable text.

// These compare with the local time now.
int GetLastHours(DateTime endTime);
bool IsBeforeToday(DateTime date);
std::string AsTimeAgo(DateTime date);

}  // namespace TimeUtility

namespace DateTimeExtensions {

// A saved and reported day number. It counts 365 days a year: the last day of a leap year shares its number
// with the day after.
int TotalDays(DateTime date);
DateTime ParseDayOfYearToDate(DateTime date, int dayOfYear);
DateTime GetFirstDayOfMonthDate(DateTime date);

}  // namespace DateTimeExtensions
}  // namespace Systems
