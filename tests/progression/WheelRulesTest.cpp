// The wheel's arithmetic: time stamps and the cooldown across the 32-bit limits of 2038 and
// 2106, the countdown text, where each slice stops and how its final ticks are spaced, and the
// order of slice names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/progression/WheelRules.h"

namespace Coilrush {
namespace {

constexpr std::int64_t kJan2026 = 1767225600;  // 2026-01-01 00:00:00 UTC
constexpr std::int64_t kJan2040 = 2208988800;  // 2040-01-01 00:00:00 UTC
// The second at which the count from the base stops fitting a signed 32-bit number
// (2038-01-19 11:14:08 UTC), and the one where it wraps a full 32 bits (2106-02-07).
constexpr std::int64_t kSigned32Ends = 2147483648LL + kWheelBaseUnixSeconds;
constexpr std::int64_t kUnsigned32Ends = 4294967296LL + kWheelBaseUnixSeconds;

TEST(WheelRules, StampsWrittenBefore2038ReadAsThePlainSecondCount) {
    EXPECT_EQ(SpinTimeStamp(kWheelBaseUnixSeconds), 0);
    EXPECT_EQ(SpinTimeStamp(kJan2026), kJan2026 - 8 * 3600);
    EXPECT_EQ(SpinTimeStamp(kSigned32Ends - 1), INT32_MAX);
}

TEST(WheelRules, CooldownHoldsAcrossEveryClockAndTheWrapOfTheStamps) {
    struct Case {
        const char* name;
        std::int64_t spinAt;  // Unix seconds; 0: never spun
        std::int64_t checkAt;
        bool canSpin;
        int remaining;
        bool clockBehind = false;
    };
    const Case cases[] = {
        {"never spun", 0, kJan2026, true, 0},
        {"never spun, clock before the base time", 0, 3600, true, 0},
        {"one second after a spin", kJan2026, kJan2026 + 1, false, 3599},
        {"59 minutes after", kJan2026, kJan2026 + 59 * 60, false, 60},
        {"60 minutes after", kJan2026, kJan2026 + 3600, true, 0},
        {"a week after", kJan2026, kJan2026 + 7 * 86400, true, 0},
        {"spun in 2040, 59 minutes after", kJan2040, kJan2040 + 59 * 60, false, 60},
        {"spun in 2040, 60 minutes after", kJan2040, kJan2040 + 3600, true, 0},
        {"spun before the 2038 limit, checked past it", kSigned32Ends - 100,
         kSigned32Ends - 100 + 59 * 60, false, 60},
        {"across the 2038 limit, an hour on", kSigned32Ends - 100, kSigned32Ends + 3500, true, 0},
        {"spun before the 2106 wrap, checked past it", kUnsigned32Ends - 50, kUnsigned32Ends + 1000,
         false, 2550},
        {"across the 2106 wrap, an hour on", kUnsigned32Ends - 50, kUnsigned32Ends + 3550, true, 0},
        // the one second whose stamp is 0, the stamp that means "never spun"
        {"spun the second the stamp is 0, a minute after", kUnsigned32Ends, kUnsigned32Ends + 60,
         false, 3541},
        {"spun the second the stamp is 0, an hour and a second after", kUnsigned32Ends,
         kUnsigned32Ends + 3601, true, 0},
        // a spin written today, read in 2040
        {"spun in 2026, checked in 2040", kJan2026, kJan2040, true, 0},
        // set back: at most one cooldown from now, not until the clock catches up
        {"clock set back a day", kJan2026, kJan2026 - 86400, false, 3600, true},
        {"clock set back past 2038", kSigned32Ends + 10, kSigned32Ends - 10, false, 3600, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // as the wheel saves it
        const std::int32_t last =
            c.spinAt == 0 ? kNeverSpun : StoredSpinStamp(SpinTimeStamp(c.spinAt));
        const SpinCheck check = CheckSpin(SpinTimeStamp(c.checkAt), last, kDefaultSpinCooldown);
        EXPECT_EQ(check.canSpin, c.canSpin);
        EXPECT_EQ(check.remainingSeconds, c.remaining);
        EXPECT_EQ(check.clockBehind, c.clockBehind);
    }
}

TEST(WheelRules, CountdownTextShowsHoursOfTheDayMinutesAndSeconds) {
    const std::pair<int, const char*> cases[] = {
        {3600, "NEXT SPIN IN   01:00:00"},         {3605, "NEXT SPIN IN   01:00:05"},
        {60, "NEXT SPIN IN   00:01:00"},           {0, "NEXT SPIN IN   00:00:00"},
        {86400 + 3661, "NEXT SPIN IN   01:01:01"},  // whole days are dropped
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(NextSpinLabel(seconds), text) << seconds;
}

TEST(WheelRules, EachSliceStopsAtItsAngleWithTicksForTheLengthOfTheSweep) {
    struct Case {
        int slice;
        float angle, sweepSpeed, tickRate;
        int ticks;
    };
    const Case cases[] = {
        {0, 0.0f, 10.0f, 0.0f, 0},    // a quick stop in place, no ticks
        {1, -22.5f, 1.0f, 0.15f, 1},  // short sweeps tick at the slowest pace
        {2, -45.0f, 1.0f, 0.15f, 1},
        {3, -67.5f, 1.0f, 68.5f / 360.0f, 1},
        {4, -90.0f, 1.0f, 91.0f / 360.0f, 2},
        {15, -337.5f, 1.0f, 338.5f / 360.0f, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slice);
        const float angle = SpinTargetAngle(c.slice);
        EXPECT_FLOAT_EQ(angle, c.angle);
        EXPECT_FLOAT_EQ(StopSweepSpeed(angle), c.sweepSpeed);
        EXPECT_FLOAT_EQ(FinalTickRate(angle), c.tickRate);
        EXPECT_EQ(FinalTickCount(FinalTickRate(angle)), c.ticks);
    }
    // slice 15's nine ticks come about 0.106 s apart, all within the one-second sweep
    EXPECT_NEAR(FinalTickInterval(FinalTickRate(-337.5f)), 0.1062f, 1e-3f);
    EXPECT_LT(9 * FinalTickInterval(FinalTickRate(-337.5f)), 1.0f);
}

TEST(WheelRules, SliceNamesOrderByTheirNumbers) {
    std::vector<std::string> names = {"WheelItem_10", "WheelItem_2", "WheelItem_1", "WheelItem_15",
                                      "WheelItem_0"};
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return SliceOrderKey(a) < SliceOrderKey(b);
    });
    EXPECT_EQ(names, (std::vector<std::string>{"WheelItem_0", "WheelItem_1", "WheelItem_2",
                                               "WheelItem_10", "WheelItem_15"}));
    EXPECT_EQ(SliceOrderKey("a12b3c"), "a0012b0003c");
    EXPECT_EQ(SliceOrderKey("slice 123456"), "slice 123456");  // long runs stay as they are
}

}  // namespace
}  // namespace Coilrush
