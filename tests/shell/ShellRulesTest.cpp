// The menu's number and time texts and the loading bar's rules.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/shell/ShellRules.h"

namespace Coilrush {
namespace {

TEST(ShellRules, GroupedNumbers) {
    struct Case {
        std::int64_t value;
        const char* text;
    };
    // The separator first appears at 1000. In -999 the minus sign must not count as a digit, or a
    // comma would follow it. INT64_MIN has no positive counterpart in 64 bits, so the digits
    // cannot be had by simply negating the value.
    const std::vector<Case> cases = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {12345, "12,345"},
        {100000, "100,000"},
        {1234567, "1,234,567"},
        {-1000, "-1,000"},
        {-999, "-999"},
        {INT_MAX, "2,147,483,647"},
        {INT_MIN, "-2,147,483,648"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatGrouped(c.value), c.text) << c.value;
}

TEST(ShellRules, PlayTime) {
    struct Case {
        int seconds;
        const char* text;
    };
    // 3725 is 1 * 3600 + 2 * 60 + 5. INT_MAX leaves 847 seconds after 596523 hours, which is 14
    // minutes and 7 seconds. For -30, division cuts toward zero, so hours and minutes are 0 and
    // the remainder keeps its sign.
    const std::vector<Case> cases = {
        {0, "00:00:00"},
        {59, "00:00:59"},
        {60, "00:01:00"},
        {3599, "00:59:59"},
        {3600, "01:00:00"},
        {3725, "01:02:05"},
        {86399, "23:59:59"},
        {360000, "100:00:00"},  // exactly 100 hours: the hours field
                                // grows
        {INT_MAX, "596523:14:07"},
        {-30, "00:00:-30"},  // a damaged negative total shows, it does
                             // not crash
    };
    for (const Case& c : cases) EXPECT_EQ(FormatPlayTime(c.seconds), c.text) << c.seconds;
}

TEST(ShellRules, ExperienceTextAndFill) {
    EXPECT_EQ(FormatXpProgress(0, 200), "0/200");
    EXPECT_EQ(FormatXpProgress(1250, 1500), "1250/1500");
    EXPECT_FLOAT_EQ(XpFill(0, 200), 0.0f);
    EXPECT_FLOAT_EQ(XpFill(150, 200), 0.75f);
    // An empty range gives an empty bar, whatever the first argument is.
    EXPECT_FLOAT_EQ(XpFill(5, 0), 0.0f) << "no division by zero";
}

TEST(ShellRules, LoadingPercentAndStatusLine) {
    struct Case {
        float progress;
        const char* percent;
        const char* status;
    };
    // "prev" stands for what the line showed before
    const std::vector<Case> cases = {
        {0.0f, "0%", "INITIALIZING..."},
        {0.299f, "29%", "INITIALIZING..."},
        {0.3f, "30%", "LOADING ASSETS..."},
        {0.599f, "59%", "LOADING ASSETS..."},
        {0.6f, "60%", "FINALIZING..."},
        {0.899f, "89%", "FINALIZING..."},
        {0.9f, "90%", "prev"},
        {0.999f, "99%", "prev"},
        {1.0f, "100%", "prev"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LoadingPercentText(c.progress), c.percent) << c.progress;
        EXPECT_EQ(LoadingStatusLine(c.progress, "prev"), c.status) << c.progress;
    }
}

TEST(ShellRules, LoadingTargetFollowsTheLoadOrCreeps) {
    struct Case {
        const char* name;
        float target, real, roll, creep, expected;
    };
    // Real progress wins only when it is strictly ahead. Otherwise the target creeps if the roll
    // is below 0.1. The ceiling of 0.95 is tested before the creep is added, so 0.949 + 0.005 may
    // reach 0.954, while 0.95 itself stays.
    const std::vector<Case> cases = {
        {"real load ahead wins", 0.15f, 0.5f, 0.0f, 0.003f, 0.5f},
        {"stalled, lucky roll creeps", 0.5f, 0.2f, 0.05f, 0.003f, 0.503f},
        {"stalled, roll at the chance does not", 0.5f, 0.2f, 0.1f, 0.003f, 0.5f},
        {"equal real progress is a stall", 0.5f, 0.5f, 0.0f, 0.004f, 0.504f},
        {"just below the ceiling may pass it", 0.949f, 0.0f, 0.0f, 0.005f, 0.954f},
        {"at the ceiling it stays", 0.95f, 0.0f, 0.0f, 0.005f, 0.95f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(NextLoadingTarget(c.target, c.real, c.roll, c.creep), c.expected, 1e-6f)
            << c.name;
}

TEST(ShellRules, SmoothingStepsTowardTheTargetAndNeverPastIt) {
    // The step is the product of the last two arguments, 0.1 * 2 = 0.2. In the next case it would
    // be 2 and is held at the target, so the bar cannot overshoot.
    EXPECT_FLOAT_EQ(SmoothProgress(0.0f, 1.0f, 0.1f, 2.0f), 0.2f);
    EXPECT_FLOAT_EQ(SmoothProgress(0.0f, 1.0f, 1.0f, 2.0f), 1.0f) << "a long frame lands on it";
    EXPECT_FLOAT_EQ(SmoothProgress(0.5f, 0.5f, 0.016f, 2.0f), 0.5f);
}

}  // namespace
}  // namespace Coilrush
