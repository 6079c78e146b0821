#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/bots/BotSpawner.h"
#include "game/bots/BotsSnapshot.h"
#include "game/bots/CollisionChecker.h"
#include "game/match/GameController.h"
#include "game/progression/PreferenceStore.h"
#include "tests/bots/BotTestScene.h"

namespace Coilrush {
namespace {

using Engine::Vec3;

class BotSpawnerTest : public Testing::BotScene {
  protected:
    // Runs frames and notes every bot that joined the live list, in order.
    void RunAndRecord(int frames) {
        for (int i = 0; i < frames; ++i) {
            if (everyPointFree_) FreezeProbes(true);  // even the points just taken
            RunFrames(1);
            for (const std::string& name : LiveBotNames())
                if (std::find(seen_.begin(), seen_.end(), name) == seen_.end())
                    seen_.push_back(name);
        }
    }
    static std::vector<std::string> BotNames(int from, int to) {
        std::vector<std::string> out;
        for (int i = from; i <= to; ++i) out.push_back("Bot-" + std::to_string(i));
        return out;
    }
    std::vector<std::string> seen_;
    bool everyPointFree_ = false;
};

TEST_F(BotSpawnerTest, SpawnGridIsEightByEightFromTheLowerLeftCorner) {
    ASSERT_EQ(spawner_->availableSpawnPoints.size(), 64u);
    ASSERT_EQ(spawner_->availableSpawnLocations.size(), 64u);
    struct Case {
        int row, column;
        Vec3 point;
        const char* name;
    };
    for (const Case& c : {Case{0, 0, {-78.0f, -78.0f, 0.0f}, "SpawnLocation-1"},
                          Case{0, 1, {-56.0f, -78.0f, 0.0f}, "SpawnLocation-2"},
                          Case{1, 0, {-78.0f, -56.0f, 0.0f}, "SpawnLocation-2"},
                          Case{7, 7, {76.0f, 76.0f, 0.0f}, "SpawnLocation-64"},
                          Case{3, 5, {32.0f, -12.0f, 0.0f}, "SpawnLocation-24"}}) {
        SCOPED_TRACE(c.name);
        const int i = 8 * c.row + c.column;
        EXPECT_EQ(spawner_->availableSpawnPoints[i], c.point);
        const Engine::GameObject* probe = spawner_->availableSpawnLocations[i].Get();
        ASSERT_NE(probe, nullptr);
        EXPECT_EQ(probe->name, c.name);
        EXPECT_EQ(probe->transform.position(), c.point);
        EXPECT_EQ(&probe->transform.parent()->gameObject(),
                  Engine::Scene::Current().Find("SpawnLocations"));
    }
}

TEST_F(BotSpawnerTest, ProbesReportSnakesWithinTheirRadius) {
    // Point 0 is (-78, -78): a head 8 units away is seen, one 9.5 units away is not.
    AddObstacle({-70.0f, -78.0f, 0.0f}, "BotHead", 0.1f);
    AddObstacle({-56.0f, -68.5f, 0.0f}, "BotHead", 0.1f);
    RunFrames(1);  // the probes' first check runs in their first frame
    SyncPhysics();
    auto probe = [&](int i) {
        return spawner_->availableSpawnLocations[i].Get()->GetComponent<CollisionChecker>();
    };
    probe(0)->RunCollisionCheck();
    probe(1)->RunCollisionCheck();
    EXPECT_FALSE(probe(0)->isFree);
    EXPECT_TRUE(probe(1)->isFree);
}

TEST_F(BotSpawnerTest, TwentyFiveBotsArriveOneEveryFiftiethOfASecondNamedInOrder) {
    GameController::state.initialSnakeCount = 25;
    // Bots that land on one point die head-on; no replacement may blur the count.
    GameController::state.canRespawnDeadBots = false;
    RunAndRecord(1);
    everyPointFree_ = true;  // every attempt finds its point free

    // The routine starts in the first frame; each bot comes 0.05 s (3 frames) after the last.
    RunAndRecord(74);  // 1.25 s
    EXPECT_EQ(BotSpawner::masterBotCounter, 24);
    RunAndRecord(3);  // 1.3 s
    EXPECT_EQ(BotSpawner::masterBotCounter, 25);
    EXPECT_EQ(seen_, BotNames(1, 25));
    RunAndRecord(60);
    EXPECT_EQ(BotSpawner::masterBotCounter, 25);

    nlohmann::json snapshot;
    AddBotsSnapshot(snapshot);
    EXPECT_EQ(snapshot["bots"]["masterBotCounter"], 25);
    EXPECT_EQ(snapshot["bots"]["count"], spawner_->GetAvailableBotsCount());
}

TEST_F(BotSpawnerTest, ABusyPointIsTriedAgainUntilOneIsFree) {
    GameController::state.initialSnakeCount = 1;
    RunFrames(1);
    FreezeProbes(false);
    RunFrames(120);
    EXPECT_EQ(BotSpawner::masterBotCounter, 0);
    EXPECT_EQ(spawner_->GetAvailableBotsCount(), 0);

    FreezeProbes(true);
    RunFrames(3);
    EXPECT_EQ(LiveBotNames(), BotNames(1, 1));
    RunFrames(120);  // the failed attempts did not pile up
    EXPECT_EQ(BotSpawner::masterBotCounter, 1);
}

// A probe looks only every half second: a point just given to a bot is taken until it looks
// again, so a second bot is not dropped onto the first one.
TEST_F(BotSpawnerTest, APointJustTakenIsNotGivenToTheNextBot) {
    GameController::state.initialSnakeCount = 2;
    RunFrames(1);
    FreezeProbes(false);
    auto probe = [&](int i) {
        return spawner_->availableSpawnLocations[i].Get()->GetComponent<CollisionChecker>();
    };
    probe(27)->isFree = true;  // the only free point
    RunFrames(120);
    EXPECT_EQ(LiveBotNames(), BotNames(1, 1));
    EXPECT_FALSE(probe(27)->isFree);
    const Engine::GameObject* bot = spawner_->availableBotsInGame[0].Get();
    ASSERT_NE(bot, nullptr);
    EXPECT_EQ(bot->transform.position(), spawner_->availableSpawnPoints[27]);

    // the probes' next looks decide again: here they find the points clear
    FreezeProbes(true);
    RunFrames(3);
    EXPECT_EQ(BotSpawner::masterBotCounter, 2);
}

TEST_F(BotSpawnerTest, ADeathBringsOneReplacementWithTheNextNumber) {
    GameController::state.initialSnakeCount = 1;
    RunAndRecord(10);
    ASSERT_EQ(LiveBotNames(), BotNames(1, 1));
    auto* first = spawner_->availableBotsInGame[0].Get()->GetComponent<BotController>();

    first->Die();
    EXPECT_EQ(spawner_->GetAvailableBotsCount(), 0);
    RunAndRecord(2);  // under 0.05 s
    EXPECT_EQ(BotSpawner::masterBotCounter, 1);
    RunAndRecord(120);
    EXPECT_EQ(BotSpawner::masterBotCounter, 2);
    EXPECT_EQ(LiveBotNames(), BotNames(2, 2));
    EXPECT_EQ(seen_, BotNames(1, 2));
}

TEST_F(BotSpawnerTest, EliminationCountOnlyFallsAndCountsTheLiving) {
    PreferenceStore::Instance().SetInt("GameModeID", kEliminationMode);
    Engine::Scene& scene = Engine::Scene::Current();
    scene.BeginBuild();
    scene.CreateObject("GameController")->AddComponent<GameController>();
    scene.EndBuild();
    ASSERT_EQ(GameController::state.initialSnakeCount, 80);

    for (int i = 0; i < 1200 && BotSpawner::masterBotCounter < 80; ++i) RunFrames(1);
    RunFrames(30);
    ASSERT_EQ(BotSpawner::masterBotCounter, 80);
    const int alive = spawner_->GetAvailableBotsCount();
    ASSERT_GE(alive, 20);  // some may have met on a shared point

    // Ten deaths: the count of the living drops by ten at once.
    for (int k = 0; k < 10; ++k)
        spawner_->availableBotsInGame.front().Get()->GetComponent<BotController>()->Die();
    EXPECT_EQ(spawner_->GetAvailableBotsCount(), alive - 10);

    // Bots keep dying on each other as the match runs; none ever replaces them.
    int previous = alive - 10;
    for (int f = 0; f < 600; ++f) {
        RunFrames(1);
        EXPECT_LE(spawner_->GetAvailableBotsCount(), previous);
        previous = spawner_->GetAvailableBotsCount();
    }
    EXPECT_EQ(BotSpawner::masterBotCounter, 80);
}

TEST_F(BotSpawnerTest, DeleteBotRemovesOnlyListedBots) {
    GameController::state.initialSnakeCount = 2;
    GameController::state.canRespawnDeadBots = false;
    RunFrames(10);
    ASSERT_EQ(spawner_->GetAvailableBotsCount(), 2);
    const std::vector<Engine::ObjectRef> before = spawner_->availableBotsInGame;

    PlayerController* player = SpawnPlayer({});
    spawner_->DeleteBot(&player->gameObject());
    spawner_->DeleteBot(nullptr);
    EXPECT_EQ(spawner_->availableBotsInGame, before);

    Engine::GameObject* first = before[0].Get();
    spawner_->DeleteBot(first);
    spawner_->DeleteBot(first);
    EXPECT_EQ(spawner_->availableBotsInGame, std::vector<Engine::ObjectRef>{before[1]});
}

}  // namespace
}  // namespace Coilrush
