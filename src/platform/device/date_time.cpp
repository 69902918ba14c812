/*
 * Calendar arithmetic, parsing and formatting for DateTime, which itself holds only a count of
 * ticks. FromMoment and ToMoment convert to and from the date library's time points, and the
 * calendar work is done there. Patterns such as "yyyy-MM-dd" are first translated by
 * LibraryFormat.
 */
#include "platform/device/date_time.h"

#include <chrono>
#include <sstream>

#include <date/date.h>
#include <fmt/format.h>

#include "engine/base/strings.h"

namespace Platform {
namespace {

using Moment = date::sys_time<std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>>;

DateTime FromMoment(Moment moment) {
    return DateTime::UnixEpoch() + TimeSpan(moment.time_since_epoch().count());
}

Moment ToMoment(DateTime time) {
    return Moment(Moment::duration((time - DateTime::UnixEpoch()).Ticks()));
}

date::year_month_day Calendar(DateTime time) {
    // Rounding down, not towards zero, matters before 1970: one tick before the epoch belongs to
    // 31 December 1969.
    return date::floor<date::days>(ToMoment(time));
}

// The pattern in the date library's notation.
std::string LibraryFormat(std::string_view pattern) {
    // The first match wins, so "MMMM" must stand before "MMM" and "MM". "MM/dd/yyyy" becomes
    // "%m/%d/%Y"; characters that match no field are copied one by one.
    constexpr std::pair<const char*, const char*> kFields[] = {{"%", "%%"},    {"yyyy", "%Y"}, {"mm", "%M"},
                                                               {"MMMM", "%B"}, {"MMM", "%b"},  {"MM", "%m"},
                                                               {"dd", "%d"},   {"HH", "%H"},   {"ss", "%S"}};
    std::string format;
    while (!pattern.empty()) {
        const auto* field =
            std::ranges::find_if(kFields, [&](const auto& each) { return pattern.starts_with(each.first); });
        const bool isField = field != std::end(kFields);
        format += isField ? std::string_view(field->second) : pattern.substr(0, 1);
        pattern.remove_prefix(isField ? std::string_view(field->first).size() : 1);
    }
    return format;
}

std::optional<DateTime> ParseWhole(std::string_view text, const std::string& format) {
    std::istringstream stream{std::string(text)};
    Moment moment;
    date::from_stream(stream, format.c_str(), moment);
    // Text left over is a failure. Without this, "2027-03-01 10:00" would match the plain date
    // form and lose its time.
    if (stream.fail() || stream.rdbuf()->in_avail() > 0) return std::nullopt;
    return FromMoment(moment);
}

}  // namespace

// Days and smaller units are added to the first of the month, so they may run over: 30 February
// 2027 becomes 2 March. The month itself must lie between 1 and 12.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : DateTime(FromMoment(date::sys_days(date::year(year) / month / 1))
                   .AddDays(day - 1)
                   .AddSeconds((hour * 60 + minute) * 60 + second)) {}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    // Clamped before the multiplication, which could otherwise overflow; values out of range give
    // the nearest limit.
    const int64_t inRange =
        std::clamp(milliseconds, MinValue().UnixMilliseconds(), MaxValue().UnixMilliseconds());
    return UnixEpoch() + TimeSpan(inRange * kTicksPerMillisecond);
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(unsigned((date::year(year) / month / date::last).day()));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // The forms that the game itself writes come first.
    constexpr const char* kDates[] = {"%m-%d-%Y", "%m/%d/%Y",  "%Y-%m-%d", "%Y/%m/%d",
                                      "%m.%d.%Y", "%B %d, %Y", "%B %d %Y", "%d %B %Y"};
    constexpr const char* kTimes[] = {" %H:%M:%S", "",          " %H:%M",     " %I:%M:%S %p",
                                      " %I:%M %p", "T%H:%M:%S", "T%H:%M:%SZ", "T%H:%M"};
    text = Engine::Trim(text);
    if (text.empty()) return std::nullopt;
    // The order decides ambiguous text: "03/04/2027" is 4 March, as the month is tried first.
    // "10:00 PM" after a date fails the 24-hour form because " PM" is left over, and so reaches
    // the 12-hour one.
    for (const char* time : kTimes) {
        for (const char* day : kDates) {
            if (auto parsed = ParseWhole(text, std::string(day) + time)) return parsed;
        }
    }
    return std::nullopt;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    return ParseWhole(text, LibraryFormat(pattern));
}

std::string DateTime::ToString(std::string_view pattern) const {
    // The library has no field for "ffff", so the digits are put into the format as plain text,
    // padded with zeros: 500 is written as "0500".
    const std::string fraction = fmt::format("{:04}", _ticks % kTicksPerSecond / 1000);
    // Cut to whole seconds, as "%S" would otherwise print the fraction too.
    return date::format(std::locale::classic(), Engine::ReplaceAll(LibraryFormat(pattern), "ffff", fraction),
                        date::floor<std::chrono::seconds>(ToMoment(*this)));
}

int DateTime::Year() const {
    return int(Calendar(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(unsigned(Calendar(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(unsigned(Calendar(*this).day()));
}

int DateTime::DayOfYear() const {
    // The first of January is day 1, so 1 February, 31 days later, is day 32.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DateTime DateTime::AddMonths(int count) const {
    date::year_month_day moved = Calendar(*this) + date::months(count);
    // A day that the new month lacks becomes its last: 31 January plus one month is 28 or 29
    // February. Adding another month then gives that day in March, not the 31st.
    if (!moved.ok()) moved = moved.year() / moved.month() / date::last;
    return FromMoment(date::sys_days(moved)) + TimeOfDay();
}

}  // namespace Platform
