/*
 * Checks the rules of the match clock, its warnings, the leader's bonus and the end of an
 * elimination match as plain functions, with no scene or frame loop. Time, scores and flags go in
 * as arguments, so each table row stands for one moment of a match. Every test loops over its
 * table and puts the row's input or name in a SCOPED_TRACE, so a failure tells which row broke.
 * The rows sit on both sides of each limit, which pins whether the limit itself counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/match/MatchRules.h"

namespace Coilrush {
namespace {

TEST(MatchRules, ClockTextShowsSecondsAsTwoDigits) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Seconds are cut down, not rounded: 119.98 holds 119 whole seconds and reads 1:59, and 0.01
    // already reads 0:00 although time is left.
    const std::vector<Case> cases = {
        {120.0f, "2:00"},   {119.98f, "1:59"}, {66.0f, "1:06"},   {65.5f, "1:05"},
        {60.0f, "1:00"},    {59.99f, "0:59"},  {10.0f, "0:10"},   {9.5f, "0:09"},
        {0.01f, "0:00"},    {0.0f, "0:00"},    {754.2f, "12:34"},  // an Endless match after a while
        {3605.0f, "60:05"},                                        // the minutes simply go on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(ClockText(ClockFromSeconds(c.seconds)), c.text);
    }
}

TEST(MatchRules, CountdownWarningsOneFlagPerFrameInOrder) {
    struct Case {
        const char* name;
        float remaining;
        TimerWarningFlags flags;
        int expected;
    };
    const TimerWarningFlags none{};
    // The answer is the lowest index whose threshold (10, 3, 2, 1) is reached and whose flag is
    // still down. At 2.5 s with no flag up, both 10 and 3 are reached, so 0 wins.
    const std::vector<Case> cases = {
        {"above ten seconds", 10.01f, none, kNoWarning},
        {"ten seconds", 10.0f, none, 0},
        {"ten already sounded", 9.0f, {true, false, false, false}, kNoWarning},
        {"three seconds", 3.0f, {true, false, false, false}, 1},
        {"two seconds", 1.99f, {true, true, false, false}, 2},
        {"one second", 0.5f, {true, true, true, false}, 3},
        {"all sounded", 0.1f, {true, true, true, true}, kNoWarning},
        // a frame that jumps from 10.5 s to 2.5 s: flag 0 now, flag 1 in the next frame
        {"jump, first frame", 2.5f, none, 0},
        {"jump, next frame", 2.5f - 1.0f / 60.0f, {true, false, false, false}, 1},
        // an earlier threshold missed never blocks a later one
        {"ten missed", 2.5f, {false, true, false, false}, 0},
        {"past zero", -0.02f, {true, true, true, false}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The call only names the flag; the caller has to raise it, or the same index would come
        // back in the next frame.
        EXPECT_EQ(CountdownWarningToSet(c.remaining, c.flags), c.expected);
    }
}

TEST(MatchRules, ElapsedWarningsAtEachMinuteUpToFour) {
    struct Case {
        float elapsed;
        TimerWarningFlags flags;
        int expected;
    };
    const TimerWarningFlags none{};
    // Same order of choice, but counting up: 250 s has passed all four minutes, yet with no flag
    // up the answer is 0, not 3.
    const std::vector<Case> cases = {
        {59.99f, none, kNoWarning},
        {60.0f, none, 0},
        {119.0f, {true, false, false, false}, kNoWarning},
        {120.0f, {true, false, false, false}, 1},
        {180.0f, {true, true, false, false}, 2},
        {240.0f, {true, true, true, false}, 3},
        {600.0f, {true, true, true, true}, kNoWarning},
        {250.0f, none, 0},  // a late start still raises them one at a time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elapsed);
        EXPECT_EQ(ElapsedWarningToSet(c.elapsed, c.flags), c.expected);
    }
}

TEST(MatchRules, LeaderBonusIsOnePartPerFifteen) {
    struct Case {
        int leaderScore;
        int bonus;
    };
    // Whole division by 15, so 29 still gives 1. A negative score gives 0, where plain division of
    // -20 would give -1.
    const std::vector<Case> cases = {{0, 0}, {14, 0}, {15, 1}, {29, 1}, {150, 10}, {-20, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leaderScore);
        EXPECT_EQ(MinimumBodypartsForLeader(c.leaderScore, 0.0f), c.bonus);
    }
}

TEST(MatchRules, LeaderBonusIsCappedOnlyAfterTheFirstTenMinutes) {
    struct Case {
        int leaderScore;
        float secondsPlayed;
        int bonus;
    };
    // The cap starts at exactly 600 s. 614 / 15 is 40 by itself; 615 / 15 is 41, the first bonus
    // that gets cut.
    const std::vector<Case> cases = {
        // the opening ten minutes: one part per fifteen, however large the leader
        {65000, 0.0f, 4333},
        {65000, 599.9f, 4333},
        {9000, 300.0f, 600},
        // from then on at most 40 extra parts
        {65000, 600.0f, 40},
        {65000, 7200.0f, 40},
        {615, 900.0f, 40},
        {614, 900.0f, 40},
        {600, 900.0f, 40},
        {599, 900.0f, 39},
        {150, 3600.0f, 10},
        {-20, 3600.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.leaderScore) + " at " + std::to_string(c.secondsPlayed));
        EXPECT_EQ(MinimumBodypartsForLeader(c.leaderScore, c.secondsPlayed), c.bonus);
    }
    // below the cap the clock changes nothing
    for (int score = 0; score < 600; ++score)
        ASSERT_EQ(MinimumBodypartsForLeader(score, 3600.0f), MinimumBodypartsForLeader(score, 0.0f))
            << score;
}

TEST(MatchRules, EliminationEndsOnlyAfterTheGracePeriod) {
    struct Case {
        int enemies;
        float sinceLoad;
        bool over;
    };
    // Exactly 5 s is still grace, and a count below zero is treated as no enemy left.
    const std::vector<Case> cases = {
        {0, 4.99f, false}, {0, 5.0f, false}, {0, 5.01f, true}, {-1, 6.0f, true}, {1, 60.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.enemies) + " enemies at " + std::to_string(c.sinceLoad));
        EXPECT_EQ(IsEliminationOver(c.enemies, c.sinceLoad), c.over);
    }
}

}  // namespace
}  // namespace Coilrush
