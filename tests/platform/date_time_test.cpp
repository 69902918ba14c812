/*
 * Checks calendar arithmetic, the reading of dates from text, and the clock that turns UTC into
 * local time. Dates are plain values, so the first two tests need no setup. The clock test sets
 * the process time zone and moves the clock by hand, so its results do not depend on the machine.
 */
#include <cstdlib>
#include <ctime>

#include <gmock/gmock.h>

#include "platform/device/clock.h"

namespace Platform {

TEST(DateTime, KnowsTheCalendarFromYearOne) {
    EXPECT_EQ(DateTime().ToString(), "01/01/0001 00:00:00");
    EXPECT_EQ(DateTime().DayOfWeek(), Weekday::Monday);
    EXPECT_EQ(DateTime().AddDays(-1), DateTime());
    // Results outside the calendar stop at its first or last moment. A shift of 1e30 days does not
    // fit any integer, so the limit has to apply before the conversion to ticks.
    EXPECT_EQ(DateTime().AddDays(1e30).ToString("yyyyMMddHHmmssffff"), "999912312359599999");

    const DateTime leapYearsEnd(2024, 12, 31, 19, 8, 9);
    EXPECT_EQ(leapYearsEnd.UnixMilliseconds(), 1'735'672'089'000);
    EXPECT_EQ(leapYearsEnd.DayOfYear(), 366);
    EXPECT_EQ(leapYearsEnd.DayOfWeek(), Weekday::Tuesday);
    // February 2025 has no 31st, so the day falls back to 28 while the time of day stays.
    EXPECT_EQ(leapYearsEnd.AddMonths(2), DateTime(2025, 2, 28, 19, 8, 9));

    // A negative span carries its sign in every part: it is minus 2 days, 3 hours, 4 minutes and 5
    // seconds, not minus 3 days plus a remainder.
    const TimeSpan back = DateTime(2024, 12, 29, 16, 4, 4) - leapYearsEnd;
    EXPECT_EQ(std::tuple(back.Days(), back.Hours(), back.Minutes(), back.Seconds()),
              std::tuple(-2, -3, -4, -5));
}

TEST(DateTime, ReadsTheMonthFirstAndRefusesNonsense) {
    const std::pair<const char*, std::optional<DateTime>> cases[] = {
        {"03-05-2027 19:08:09", DateTime(2027, 3, 5, 19, 8, 9)},
        {" 3/5/2027 7:08 PM ", DateTime(2027, 3, 5, 19, 8, 0)},
        {"3/5/2027 12:00:01 AM", DateTime(2027, 3, 5, 0, 0, 1)},
        {"2027-03-05T19:08:09Z", DateTime(2027, 3, 5, 19, 8, 9)},
        {"March 5, 2027", DateTime(2027, 3, 5)},
        {"01-01-0001 00:00:00", DateTime()},
        {"", std::nullopt},
        {"25-12-2027 10:00:00", std::nullopt},
        {"02-30-2027", std::nullopt},
        {"03-05-2027 25:00:00", std::nullopt},
        {"03-05-2027 soon", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(DateTime::Parse(text), expected) << text;
    EXPECT_EQ(DateTime::ParseExact("25-12-2027 10:00:00", "dd-MM-yyyy HH:mm:ss"), DateTime(2027, 12, 25, 10));
    EXPECT_FALSE(DateTime::ParseExact("25-12-2027", "dd-MM-yyyy HH:mm:ss"));
}

TEST(Clock, LocalTimeFollowsTheZoneThroughSummerTime) {
    setenv("TZ", "America/New_York", 1);
    // The C library takes up a changed TZ only when told to.
    tzset();
    EXPECT_EQ(Clock::UtcNow(), DateTime(2027, 3, 1, 10));
    Clock::SetUtc(DateTime(2027, 3, 14, 4));
    // At 04:00 UTC New York is five hours behind, so it is still 23:00 on the 13th.
    EXPECT_EQ(Clock::Today(), DateTime(2027, 3, 13));
    Clock::Advance(TimeSpan::FromHours(4));
    // Summer time began at 07:00 UTC, so 08:00 UTC is 04:00 local; a fixed offset of five hours
    // would give 03:00.
    EXPECT_EQ(Clock::Now(), DateTime(2027, 3, 14, 4));
}

}  // namespace Platform
