// The daily arena: one pick a day from the date alone, twists that suit their mode, and a
// twist's change to the match's tuning that ends with the arena.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "game/common/DailyArena.h"
#include "game/common/MatchData.h"
#include "game/food/FoodSpawner.h"
#include "game/progression/DailyRecord.h"
#include "game/progression/PreferenceStore.h"
#include "game/scenes/DailyTwists.h"
#include "game/scenes/Scenes.h"
#include "platform/core/SceneManager.h"
#include "tests/support/ScenesFrame.h"

namespace Coilrush {
namespace {

TEST(DailyArenaPickTest, EachDayHasOneArenaAndTheDaysCoverEveryModeAndTwist) {
    std::set<int> modes;
    std::set<std::string> twists;
    std::set<std::uint64_t> seeds;
    for (std::int64_t day = 20000; day < 20400; ++day) {
        const DailyArenaPick p = PickDailyArena(day);
        EXPECT_EQ(p, PickDailyArena(day));  // nothing but the day goes in
        const DailyTwist& t = TwistOf(p);
        EXPECT_TRUE(t.fits(p.mode)) << day << " " << t.name;
        modes.insert(p.mode);
        twists.insert(t.name);
        seeds.insert(p.seed);
    }
    EXPECT_EQ(modes.size(), 5u);
    EXPECT_EQ(twists.size(), 6u);
    EXPECT_EQ(seeds.size(), 400u);
}

class DailyArenaScene : public ScenesFrame {};

TEST_F(DailyArenaScene, ATwistChangesItsArenaOnlyAndTheDayCountsAsPlayed) {
    // the first day of the year whose twist is the small arena
    std::int64_t day = 20821;
    while (std::string(TwistOf(PickDailyArena(day)).name) != "Small arena") ++day;
    const float edge = MatchData::settings.maximumFieldX;
    DailyArena::next = PickDailyArena(day);
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Game"));
    RunFrames(120);
    ASSERT_EQ(Engine::SceneManager::ActiveSceneName(), "Game");
    EXPECT_EQ(MatchData::state.gameModeID, PickDailyArena(day).mode);
    EXPECT_FLOAT_EQ(MatchData::settings.maximumFieldX, edge * 0.75f);
    const DailyRecord r = LoadDailyRecord(PreferenceStore::Instance());
    EXPECT_EQ(r.lastDay, day);
    EXPECT_EQ(r.streak, 1);

    // back at the menu: the tuning is the game's own again, and the next match is not the day's
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Menu"));
    RunFrames(2);
    EXPECT_FLOAT_EQ(MatchData::settings.maximumFieldX, edge);
    EXPECT_FALSE(DailyArena::next);

    // a twist of the match's own values outlasts the controller setting the mode up
    day = 20821;
    while (std::string(TwistOf(PickDailyArena(day)).name) != "Crowded") ++day;
    DailyArena::next = PickDailyArena(day);
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Game"));
    RunFrames(2);
    const int base = DailyArena::next->mode == kEliminationMode ? 80 : 25;
    EXPECT_EQ(MatchData::state.initialSnakeCount, base + base / 2);
}

}  // namespace
}  // namespace Coilrush
