/*
 * Turns dates into stored text, day numbers and spoken phrases, measuring against the clock anew
 * on each call.
 */
#include "core/common/time_utility.h"

#include <fmt/format.h>

namespace Systems {
namespace {

constexpr int kDaysPerMonth = 30;
constexpr int kDaysPerYear = 365;

}  // namespace

std::string TimeUtility::DateTimeToString(DateTime date) {
    // The month comes first, so these texts do not sort by date: 01-05-2025 comes before
    // 12-31-2024.
    return date.ToString("MM-dd-yyyy HH:mm:ss");
}

DateTime TimeUtility::StringToDateTime(std::string_view text) {
    return DateTime::Parse(text).value_or(DateTime::MinValue());
}

int TimeUtility::GetLastHours(DateTime endTime) {
    // The cast cuts toward zero: 90 minutes left give 1, and 30 minutes left give 0.
    return static_cast<int>((endTime - Clock::Now()).TotalHours());
}

bool TimeUtility::IsBeforeToday(DateTime date) {
    // The comparison is with the present instant, so a moment earlier today counts too.
    return date < Clock::Now();
}

std::string TimeUtility::AsTimeAgo(DateTime date) {
    const TimeSpan span = Clock::Now() - date;
    if (span.TotalSeconds() < 60) return fmt::format("{0} seconds ago", span.Seconds());
    if (span.TotalMinutes() < 2) return "about a minute ago";
    if (span.TotalMinutes() < 60) return fmt::format("about {0} minutes ago", span.Minutes());
    if (span.TotalHours() <= 1) return "about an hour ago";
    if (span.TotalHours() < 24) return fmt::format("about {0} hours ago", span.Hours());
    if (span.TotalDays() <= 1) return "yesterday";
    // Each test relies on the earlier ones having failed, so their order matters. 45 days give
    // "about a month ago", 100 days 100 / 30 = 3 months, and 1000 days 1000 / 365 = 2 years.
    if (span.TotalDays() <= kDaysPerMonth) return fmt::format("about {0} days ago", span.Days());
    if (span.TotalDays() <= 2 * kDaysPerMonth) return "about a month ago";
    if (span.TotalDays() < kDaysPerYear)
        return fmt::format("about {0} months ago", span.Days() / kDaysPerMonth);
    if (span.TotalDays() <= 2 * kDaysPerYear) return "about a year ago";
    return fmt::format("about {0} years ago", span.Days() / kDaysPerYear);
}

int DateTimeExtensions::TotalDays(DateTime date) {
    return (date.Year() - 1) * kDaysPerYear + date.DayOfYear();
}

DateTime DateTimeExtensions::ParseDayOfYearToDate(DateTime date, int dayOfYear) {
    // Day 1 is 1 January, hence the minus one. Only the year of the date is used: day 61 is 1
    // March in 2024 but 2 March in 2023.
    return DateTime(date.Year(), 1, 1).AddDays(dayOfYear - 1);
}

DateTime DateTimeExtensions::GetFirstDayOfMonthDate(DateTime date) {
    return {date.Year(), date.Month(), 1};
}

}  // namespace Systems
