// Levels from saved experience totals: both edges of every band, negative totals and the top
// level's stand-in next total.
#include <gtest/gtest.h>

#include <vector>

#include "game/progression/XpRules.h"

namespace Coilrush {
namespace {

TEST(XpRules, LevelAndNextTotalAtEveryBandEdge) {
    struct Case {
        int xp;
        int level;
        int next;
    };
    const std::vector<Case> cases = {
        {-150, 1, 200},  // the development keys can take the total below zero
        {0, 1, 200},          {199, 1, 200},          {200, 2, 500},
        {499, 2, 500},        {500, 3, 1100},         {1099, 3, 1100},
        {1100, 4, 2300},      {2299, 4, 2300},        {2300, 5, 4700},
        {4699, 5, 4700},      {4700, 6, 9500},        {9499, 6, 9500},
        {9500, 7, 19100},     {19099, 7, 19100},      {19100, 8, 38300},
        {38299, 8, 38300},    {38300, 9, 76700},      {76699, 9, 76700},
        {76700, 10, 1000000}, {5000000, 10, 1000000}, {2147483647, 10, 1000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xp);
        EXPECT_EQ(LevelForXP(c.xp), c.level);
        EXPECT_EQ(NextLevelXPFor(c.xp), c.next);
    }
}

}  // namespace
}  // namespace Coilrush
