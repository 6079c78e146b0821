/*
 * Checks the arithmetic behind snake contacts against tables of inputs and results: the prize for
 * a kill, the food count that completes a part, the ghost food a dead snake leaves and the
 * loudness of a death. No scene is built, as the functions are called with plain numbers.
 */
#include <gtest/gtest.h>

#include "game/snakes/ContactRules.h"

namespace Coilrush {
namespace {

TEST(ContactRulesTest, KillPrizeIsATenthOfTheVictimAtLeastOne) {
    struct Case {
        int victim;
        int prize;
    };
    // The tenth is cut to a whole number, then raised to at least 1: 57 gives 5, while 9 gives 0
    // and so pays 1.
    for (const Case c : {Case{0, 1}, Case{9, 1}, Case{10, 1}, Case{25, 2}, Case{40, 4}, Case{57, 5},
                         Case{1000, 100}}) {
        SCOPED_TRACE(c.victim);
        EXPECT_EQ(KillPrizeParts(c.victim), c.prize);
    }
}

TEST(ContactRulesTest, FoodCompletesAPartOnMultiplesOfItsKind) {
    struct Case {
        int eaten;
        int perPart;
        bool completes;
    };
    // A perPart of 0 must not end in a division by zero; it counts as complete.
    for (const Case c : {Case{1, 3, false}, Case{3, 3, true}, Case{6, 3, true}, Case{7, 3, false},
                         Case{1, 1, true}, Case{2, 1, true}, Case{5, 0, true}}) {
        SCOPED_TRACE(testing::Message() << c.eaten << " of " << c.perPart);
        EXPECT_EQ(CompletesBodypart(c.eaten, c.perPart), c.completes);
    }
}

TEST(ContactRulesTest, DeadSnakeLeavesGhostFoodOnEveryOtherPart) {
    struct Case {
        int parts;
        int ghosts;
    };
    // An odd count rounds up, since the first part leaves food too: 11 parts give 6.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{11, 6}, Case{25, 13}}) {
        SCOPED_TRACE(c.parts);
        EXPECT_EQ(GhostFoodLeftBy(c.parts), c.ghosts);
    }
}

TEST(ContactRulesTest, DeathSoundFadesWithDistanceAndWaitsForTheSceneToSettle) {
    struct Case {
        float distance;
        float sceneTime;
        float volume;  // negative: silent
    };
    // Volume falls in a straight line to the range of 20: at 19 it is 1 - 19/20 = 0.05. At the
    // range itself, or at scene time 2, it is already silent.
    for (const Case c :
         {Case{10.0f, 3.0f, 0.5f}, Case{0.0f, 3.0f, 1.0f}, Case{19.0f, 3.0f, 0.05f},
          Case{20.0f, 3.0f, -1.0f}, Case{10.0f, 2.0f, -1.0f}, Case{10.0f, 1.0f, -1.0f}}) {
        SCOPED_TRACE(testing::Message() << c.distance << " at " << c.sceneTime);
        const float v = DeathSoundVolume(c.distance, 20.0f, c.sceneTime);
        if (c.volume < 0.0f)
            EXPECT_LT(v, 0.0f);
        else
            EXPECT_NEAR(v, c.volume, 1e-5f);
    }
}

}  // namespace
}  // namespace Coilrush
