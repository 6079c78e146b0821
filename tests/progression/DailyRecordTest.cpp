// The daily arena's record: the streak of days played in a row and the day's best, day by day.
#include <gtest/gtest.h>

#include "game/progression/DailyRecord.h"

namespace Coilrush {
namespace {

TEST(DailyRecordTest, TheStreakGrowsDayByDayAndStartsAgainAfterAGap) {
    struct Step {
        int playedOn;     // a daily match begins that day
        int streakAfter;  // the streak kept
        int shownOn;      // a later day the menu shows it on
        int shownStreak;
    };
    const Step steps[] = {
        {100, 1, 100, 1},  // the first day
        {100, 1, 101, 1},  // twice in one day counts once; still alive the next day
        {101, 2, 102, 2}, {102, 3, 104, 0},  // a day missed: gone by the day after it
        {104, 1, 104, 1},                    // and it starts again
        {103, 1, 103, 1},                    // a clock set back starts it again too
    };
    DailyRecord r;
    EXPECT_EQ(StreakOn(r, 100), 0);  // never played
    for (const Step& s : steps) {
        SCOPED_TRACE(s.playedOn);
        r = AfterDailyPlayed(r, s.playedOn);
        EXPECT_EQ(r.lastDay, s.playedOn);
        EXPECT_EQ(r.streak, s.streakAfter);
        EXPECT_EQ(StreakOn(r, s.shownOn), s.shownStreak);
    }
}

TEST(DailyRecordTest, TheDaysBestKeepsTheHigherScoreOfThatDayOnly) {
    DailyRecord r;
    EXPECT_EQ(BestOn(r, 200), 0);
    r = AfterDailyScore(r, 200, 40);
    r = AfterDailyScore(r, 200, 25);  // a worse match of the same day
    EXPECT_EQ(BestOn(r, 200), 40);
    EXPECT_EQ(BestOn(r, 201), 0);     // the next day has none yet
    r = AfterDailyScore(r, 201, 12);  // a new day's arena: its own best
    EXPECT_EQ(BestOn(r, 201), 12);
    EXPECT_EQ(BestOn(r, 200), 0);
}

}  // namespace
}  // namespace Coilrush
