// Moments and spans of time, counted in ticks of 100 ns. A DateTime is what a calendar and a clock face
// show, from year 1 to year 9999; whether that is local time or UTC is for its holder to know.
#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

inline constexpr int64_t kTicksPerMillisecond = 10'000;
inline constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
inline constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

class TimeSpan {
public:
    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}

    static constexpr TimeSpan FromMilliseconds(double count) { return Of(count, kTicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(double count) { return Of(count, kTicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double count) { return Of(count, kTicksPerMinute); }
    static constexpr TimeSpan FromHours(double count) { return Of(count, kTicksPerHour); }
    static constexpr TimeSpan FromDays(double count) { return Of(count, kTicksPerDay); }

    constexpr int64_t Ticks() const { return _ticks; }

    // The components of "2 days 03:04:05". Those of a negative span are all negative or zero.
    constexpr int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }

    constexpr double TotalDays() const { return In(kTicksPerDay); }
    constexpr double TotalHours() const { return In(kTicksPerHour); }
    constexpr double TotalMinutes() const { return In(kTicksPerMinute); }
    constexpr double TotalSeconds() const { return In(kTicksPerSecond); }
    constexpr double TotalMilliseconds() const { return In(kTicksPerMillisecond); }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    static constexpr TimeSpan Of(double count, int64_t unit) {
        constexpr double kLongest = 4e18;  // Longer than the calendar, and safe to add to any date.
        const double ticks = std::clamp(count * static_cast<double>(unit), -kLongest, kLongest);
        return TimeSpan(static_cast<int64_t>(ticks + (ticks < 0 ? -0.5 : 0.5)));
    }
    constexpr double In(int64_t unit) const {
        return static_cast<double>(_ticks) / static_cast<double>(unit);
    }

    int64_t _ticks = 0;
};

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    // The earliest date, 1 January of year 1. Arithmetic stops at the two ends of the calendar.
    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks) : _ticks(std::clamp<int64_t>(ticks, 0, kLastTick)) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return DateTime(kLastTick); }
    static constexpr DateTime UnixEpoch() { return DateTime(719'162 * kTicksPerDay); }
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    static int DaysInMonth(int year, int month);

    // Reads dates as people in the US write them, the month first ("3/5/2027 7:08 PM", "03-05-2027",
    // "March 5, 2027"), or the year first ("2027-03-05T19:08:09").
    static std::optional<DateTime> Parse(std::string_view text);
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

    // A pattern is made of yyyy, MM, MMM ("Mar"), MMMM ("March"), dd, HH, mm, ss and ffff (fractions of a
    // second; written only). The default one is the same on every device, and Parse reads it back.
    std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;

    constexpr int64_t Ticks() const { return _ticks; }
    constexpr int64_t UnixMilliseconds() const {
        return (*this - UnixEpoch()).Ticks() / kTicksPerMillisecond;
    }

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;  // From 1.
    constexpr Weekday DayOfWeek() const { return static_cast<Weekday>((_ticks / kTicksPerDay + 1) % 7); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(_ticks % kTicksPerDay); }
    constexpr DateTime Date() const { return *this - TimeOfDay(); }  // That day at 00:00.

    constexpr DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    constexpr DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    constexpr DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    constexpr DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    DateTime AddMonths(int count) const;  // A day that the new month lacks becomes its last.

    constexpr DateTime operator+(TimeSpan span) const { return DateTime(_ticks + span.Ticks()); }
    constexpr DateTime operator-(TimeSpan span) const { return DateTime(_ticks - span.Ticks()); }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    static constexpr int64_t kLastTick = 3'652'059 * kTicksPerDay - 1;

    int64_t _ticks = 0;
};

}  // namespace Platform
