/*
 * Supplies the current UTC second, from the override when one is set and otherwise from the system
 * clock, and converts between seconds, day numbers, civil dates and text. The override is the only
 * state, so the conversions depend on their arguments alone. Parsing checks the digits and the
 * date first, and only then turns them into a day number and seconds.
 */
#include "platform/time/UtcClock.h"

#include <chrono>
#include <cstdio>

namespace Engine {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Exactly `count` decimal digits at `at`, or -1.
int Digits(std::string_view s, std::size_t at, std::size_t count) {
    // Text that is too short fails here, before any character is read; ParseIsoUtc relies on this
    // to index s[4] and s[7].
    if (at + count > s.size()) return -1;
    int v = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return -1;
        v = v * 10 + (s[i] - '0');
    }
    return v;
}

}  // namespace

std::int64_t UtcClock::NowUnixSeconds() {
    if (override_) return *override_;
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t UtcClock::DayOf(std::int64_t unixSeconds) {
    const std::int64_t d = unixSeconds / kSecondsPerDay;
    // Division truncates toward zero, so a negative remainder needs one day less: -1 gives
    // quotient 0 and day -1, while -86400 divides evenly and stays day -1.
    return unixSeconds % kSecondsPerDay < 0 ? d - 1 : d;
}

// Days to and from a civil date by the era method: 400-year eras of 146097 days, with the year
// starting in March so the leap day falls at its end.
CivilDate UtcClock::DateOfDay(std::int64_t day) {
    // Moves day 0 from 1970-01-01 to 0000-03-01. Day 0 then gives era 4, day 135080 of the era,
    // year 369 of the era, day 306 of the year and month index 10, which is 1 January 1970.
    const std::int64_t z = day + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
    return {y, m, d};
}

std::int64_t UtcClock::DayOfDate(const CivilDate& date) {
    // January and February count as months 10 and 11 of the previous year, matching DateOfDay.
    const std::int64_t y = date.year - (date.month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = date.month > 2 ? date.month - 3 : date.month + 9;
    const std::int64_t doy = (153 * mp + 2) / 5 + date.day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

bool UtcClock::IsValidDate(const CivilDate& date) {
    // The month is checked first because DaysInMonth uses it as a table index.
    return date.month >= 1 && date.month <= 12 && date.day >= 1 &&
           date.day <= DaysInMonth(date.year, date.month);
}

std::string UtcClock::DayText(std::int64_t day) {
    const CivilDate d = DateOfDay(day);
    char buf[24];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
}

std::optional<std::int64_t> UtcClock::ParseIsoUtc(std::string_view s) {
    const int y = Digits(s, 0, 4), m = Digits(s, 5, 2), d = Digits(s, 8, 2);
    if (y < 1970 || m < 0 || d < 0 || s[4] != '-' || s[7] != '-') return std::nullopt;
    const CivilDate date{y, m, d};
    if (!IsValidDate(date)) return std::nullopt;
    std::int64_t seconds = DayOfDate(date) * kSecondsPerDay;
    if (s.size() == 10) return seconds;
    if (s.size() == 20 && s[19] == 'Z') s.remove_suffix(1);
    const int hh = Digits(s, 11, 2), mm = Digits(s, 14, 2), ss = Digits(s, 17, 2);
    // The length test comes first, so the separators are read only from text of exactly 19
    // characters.
    if (s.size() != 19 || (s[10] != 'T' && s[10] != 't') || s[13] != ':' || s[16] != ':' ||
        hh < 0 || hh > 23 || mm < 0 || mm > 59 || ss < 0 || ss > 59)
        return std::nullopt;
    return seconds + hh * 3600 + mm * 60 + ss;
}

}  // namespace Engine
