#include <gtest/gtest.h>

#include "platform/time/UtcClock.h"

namespace Engine {
namespace {

// The calendar the daily arena and the per-day totals count in: day numbers, dates and the
// written forms a player gives on the command line.
TEST(UtcClockTest, DaysDatesAndSecondsAgreeAcrossTheCalendar) {
    struct Case {
        std::int64_t second;
        std::int64_t day;
        CivilDate date;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, {1970, 1, 1}, "1970-01-01"},
        {86399, 0, {1970, 1, 1}, "1970-01-01"},
        {86400, 1, {1970, 1, 2}, "1970-01-02"},
        {-1, -1, {1969, 12, 31}, "1969-12-31"},           // floor, not toward zero
        {951782400, 11016, {2000, 2, 29}, "2000-02-29"},  // a leap day of a 400-year
        {4107542400, 47541, {2100, 3, 1}, "2100-03-01"},  // 2100 has no 29 February
        {1799020799, 20821, {2027, 1, 3}, "2027-01-03"},  // the last second of a day
        {253402300799, 2932896, {9999, 12, 31}, "9999-12-31"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UtcClock::DayOf(c.second), c.day);
        EXPECT_EQ(UtcClock::DateOfDay(c.day), c.date);
        EXPECT_EQ(UtcClock::DayOfDate(c.date), c.day);
        EXPECT_EQ(UtcClock::DayText(c.day), c.text);
    }
    // every day of four centuries goes there and back
    for (std::int64_t d = -1000; d < 146097 + 1000; ++d) {
        const CivilDate date = UtcClock::DateOfDay(d);
        ASSERT_TRUE(UtcClock::IsValidDate(date)) << d;
        ASSERT_EQ(UtcClock::DayOfDate(date), d);
    }
}

TEST(UtcClockTest, TodayFollowsASetClock) {
    UtcClock::Set(1799020799);
    EXPECT_EQ(UtcClock::Today(), 20821);
    UtcClock::Set(1799020800);
    EXPECT_EQ(UtcClock::Today(), 20822);
    UtcClock::Reset();
    EXPECT_GT(UtcClock::Today(), 20000);  // the system clock: some day after 2024
}

TEST(UtcClockTest, WrittenDaysAndTimesReadOnlyWhenTheyNameARealMoment) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> seconds;
    };
    const Case cases[] = {
        {"2027-01-03", 1798934400},
        {"2027-01-03T00:00:00Z", 1798934400},
        {"2027-01-03T23:59:59Z", 1799020799},
        {"2027-01-03T12:30:05", 1798979405},
        {"2024-02-29", 1709164800},
        {"1970-01-01", 0},
        {"9999-12-31T23:59:59Z", 253402300799},
        {"2027-02-29", std::nullopt},  // no leap year
        {"2027-13-01", std::nullopt},
        {"2027-00-10", std::nullopt},
        {"2027-04-31", std::nullopt},
        {"1969-12-31", std::nullopt},
        {"2027-1-3", std::nullopt},
        {"2027/01/03", std::nullopt},
        {"2027-01-03T24:00:00Z", std::nullopt},
        {"2027-01-03T12:60:00Z", std::nullopt},
        {"2027-01-03 12:00:00", std::nullopt},
        {"2027-01-03T12:00Z", std::nullopt},
        {"2027-01-03Z", std::nullopt},
        {"2027-01-03T12:00:00+01:00", std::nullopt},
        {"+027-01-03", std::nullopt},
        {"", std::nullopt},
        {"2027", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UtcClock::ParseIsoUtc(c.text), c.seconds);
    }
}

}  // namespace
}  // namespace Engine
