#pragma once
// The wall clock in UTC, as whole Unix seconds. Whatever reads calendar time (the wheel's
// cooldown, the daily arena, time played per day) asks here, so a test or a black-box run
// (--clock-utc) can set the time instead of waiting for it. A set clock stands still at the
// second it was given until set again.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A day of the proleptic Gregorian calendar.
struct CivilDate {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    bool operator==(const CivilDate&) const = default;
};

struct UtcClock {
    // Seconds since 1970-01-01 00:00:00 UTC, truncated toward zero.
    static std::int64_t NowUnixSeconds();
    // Today, as whole days since 1970-01-01 (the UTC day, the same everywhere on Earth).
    static std::int64_t Today() { return DayOf(NowUnixSeconds()); }

    static void Set(std::int64_t unixSeconds) { override_ = unixSeconds; }
    // Back to the system clock.
    static void Reset() { override_.reset(); }

    // ---- the calendar, pure arithmetic ----
    // The UTC day a Unix second falls on (floor division: second -1 is on day -1).
    static std::int64_t DayOf(std::int64_t unixSeconds);
    static CivilDate DateOfDay(std::int64_t day);
    static std::int64_t DayOfDate(const CivilDate& date);
    static bool IsValidDate(const CivilDate& date);
    // "2027-01-03"
    static std::string DayText(std::int64_t day);
    // Reads "YYYY-MM-DD" (that day's midnight), "YYYY-MM-DDTHH:MM:SS" or the same with a
    // trailing "Z", years 1970 to 9999; empty for anything else, an impossible date included.
    static std::optional<std::int64_t> ParseIsoUtc(std::string_view text);

  private:
    static inline std::optional<std::int64_t> override_;
};

}  // namespace Engine
