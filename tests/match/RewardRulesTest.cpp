// What a finished match pays: prize coins by rank and score, experience by rank, the bar's
// share of the next level's total, and the rank an unranked player is paid for.
#include <gtest/gtest.h>

#include <vector>

#include "game/match/RewardRules.h"

namespace Coilrush {
namespace {

// Coins per point of score are three times 1.7 for first place, twice for second and once from
// third place down. The product is cut, not rounded: 45 x 1.7 = 76.5 pays 76. First place with a
// score of 1000000000 comes to 5100000000, more than an int holds, so that row expects 2147483647.
TEST(RewardRules, PrizeCoinsByRankAndScore) {
    struct Case {
        const char* name;
        int rank;
        int score;
        int coins;
    };
    const std::vector<Case> cases = {
        {"first place pays 5.1 a part", 1, 100, 510},
        {"second place 3.4", 2, 100, 340},
        {"third place 1.7", 3, 100, 170},
        {"seventh place 1.7", 7, 100, 170},
        {"last of many 1.7", 26, 100, 170},
        {"fractions are cut off", 3, 45, 76},   // 76.5
        {"cut off at second place", 2, 7, 23},  // 23.8
        {"cut off at first place", 1, 5, 25},   // 25.5
        {"no parts, no coins", 1, 0, 0},
        {"a huge score stops at the int limit", 1, 1000000000, 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Score goes first here and rank second; MatchExperience takes the rank first, and a swap
        // of two ints still compiles.
        EXPECT_EQ(PrizeCoins(c.score, c.rank), c.coins);
    }
}

TEST(RewardRules, ExperienceIsTenMoreBelowTheFirstNinePlaces) {
    struct Case {
        int rank;
        int xp;
    };
    // Ranks 9 and 10 are the two sides of the step: 50 up to ninth place, 60 from tenth.
    const std::vector<Case> cases = {{1, 50}, {3, 50}, {9, 50}, {10, 60}, {12, 60}, {26, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        EXPECT_EQ(MatchExperience(c.rank, 50), c.xp);
    }
}

TEST(RewardRules, AnUnrankedPlayerIsPaidForLastPlace) {
    struct Case {
        const char* name;
        int leaderboardRank;
        int snakes;
        int rank;
    };
    // A rank of 0 or below counts as unranked and becomes the snake count, held to at least 1.
    const std::vector<Case> cases = {
        {"ranked", 4, 26, 4},          {"dead before the first refresh", -1, 26, 26},
        {"no leaderboard", 0, 13, 13}, {"alone in the arena", -1, 1, 1},
        {"nobody counted", -1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RewardRank(c.leaderboardRank, c.snakes), c.rank);
    }
    // the raw -1 would have paid 8.5 a part, more than first place
    EXPECT_EQ(PrizeCoins(100, RewardRank(-1, 26)), 170);
    EXPECT_EQ(MatchExperience(RewardRank(-1, 26), 50), 60);
}

TEST(RewardRules, BarShowsTheShareOfTheNextLevelsTotal) {
    struct Case {
        int total;
        int next;
        float fill;
    };
    // The fill is total / next held to 0..1, so -150 / 200 gives 0 and 5000000 / 1000000 stops at
    // 1. A next of 0 must give 0 too.
    const std::vector<Case> cases = {
        {230, 500, 0.46f},         {0, 200, 0.0f},           {199, 200, 0.995f}, {-150, 200, 0.0f},
        {76700, 1000000, 0.0767f}, {5000000, 1000000, 1.0f}, {10, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.total << "/" << c.next);
        EXPECT_FLOAT_EQ(XpBarFill(c.total, c.next), c.fill);
    }
}

}  // namespace
}  // namespace Coilrush
