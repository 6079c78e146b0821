/*
 * Checks what Die sets off: ghost food where the body lay, a camera shake and a sound that depend
 * on how near the player is, one leaderboard notice, and removal at the end of the frame. Tests
 * set up mode, spawner and listeners before the snake dies, then look at the immediate effects
 * straight after the call and at the freed objects after RunFrames. The sound log and the notice
 * count can pick up earlier events, so they are cleared before Die.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/art/Sounds.h"
#include "game/snakes/PlayerController.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"
#include "tests/snakes/PlayerTestScene.h"

namespace Coilrush::Testing {
namespace {

using Engine::Vec3;

class SnakeDeathTest : public PlayerScene {
  protected:
    static CameraShaker* AddShaker() {
        return Engine::Scene::Current().CreateObject("Shaker")->AddComponent<CameraShaker>();
    }
    // Stops at the first frame that reaches the given time, and returns at once when it has
    // already passed.
    static void RunUntilSceneTime(float seconds) {
        while (Engine::Time::TimeSinceLevelLoad() < seconds) RunFrames(1);
    }
    // Objects marked for destruction can still be in the scene's list, so they are left out. The
    // list's order is kept, which the caller uses to match item i with part 2 * i.
    static std::vector<Engine::GameObject*> GhostItems() {
        std::vector<Engine::GameObject*> out;
        for (Engine::GameObject* o : Engine::Scene::Current().Objects())
            if (o->CompareTag("GhostFood") && !o->IsBeingDestroyed()) out.push_back(o);
        return out;
    }
};

struct ModeCase {
    const char* name;
    GameMode mode;
    int ghosts;  // left by a snake of 11 parts
};

void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << c.name;
}

class GhostFoodByModeTest : public SnakeDeathTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(GhostFoodByModeTest, DeadSnakeLeavesGhostFoodWhereItsEvenPartsLay) {
    const ModeCase c = GetParam();
    // Stored before the controller is made, so the mode is in place whenever the controller reads
    // it.
    PreferenceStore::Instance().SetInt("GameModeID", c.mode);
    Engine::Scene::Current().CreateObject("GameController")->AddComponent<GameController>();
    FoodSpawner::maximumFoods = 0;  // an empty arena, whatever the mode would place
    FoodSpawner* spawner = AddFoodSpawner();
    RunFrames(1);

    Snake* bot = SpawnStillBot("Bot-1", {10.0f, 10.0f, 0.0f}, 11);
    std::vector<Engine::Vec2> evenParts;
    // Read before Die, while the body is whole: 11 parts give indexes 0, 2, 4, 6, 8 and 10, hence
    // the 6 ghosts in the modes that leave them.
    for (int i = 0; i < 11; i += 2) evenParts.push_back(bot->PartPosition(i).XY());
    bot->Die();

    const std::vector<Engine::GameObject*> ghosts = GhostItems();
    ASSERT_EQ(static_cast<int>(ghosts.size()), c.ghosts);
    EXPECT_EQ(spawner->GetGhostFoodsInScene(), c.ghosts);
    for (int i = 0; i < c.ghosts; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ghosts[i]->name, "GhostFood-" + std::to_string(i));
        EXPECT_EQ(ghosts[i]->transform.position().XY(), evenParts[i]);
        EXPECT_EQ(ghosts[i]->transform.parent(), &spawner->foodsParent.Get()->transform);
        EXPECT_EQ(ghosts[i]->GetComponent<FoodController>()->foodType, GhostFood);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, GhostFoodByModeTest,
                         testing::Values(ModeCase{"Timed", kTimedMode, 6},
                                         ModeCase{"Endless", kEndlessMode, 6},
                                         ModeCase{"BigStart", kBigStartMode, 0},
                                         ModeCase{"LimitedFood", kLimitedFoodMode, 0},
                                         ModeCase{"Elimination", kEliminationMode, 6}),
                         [](const testing::TestParamInfo<ModeCase>& info) {
                             return std::string(info.param.name);
                         });

struct NearDeathCase {
    const char* name;
    float distance;      // from the player, world units
    float sceneSeconds;  // when the bot dies
    float volume;        // of sound 4; negative: none
    bool shakes;
};

void PrintTo(const NearDeathCase& c, std::ostream* os) {
    *os << c.name;
}

class NearDeathTest : public SnakeDeathTest, public testing::WithParamInterface<NearDeathCase> {};

TEST_P(NearDeathTest, DeathCloseToThePlayerShakesTheCameraAndSoundsLouderWhenNearer) {
    const NearDeathCase c = GetParam();
    CameraShaker* shaker = AddShaker();
    GameController::state.initialBodyParts = 3;
    SpawnPlayer();
    Snake* bot = SpawnStillBot("Bot-1", {c.distance, 0.0f, 0.0f}, 2);
    // Shake and sound follow different rules: at ten units both occur after 3 seconds, but after 1
    // second only the shake does. The 0.5 fits 1 - 10 / 20, and the limit of 20 itself already
    // counts as too far.
    RunUntilSceneTime(c.sceneSeconds);
    SfxPlayer::requestLog.clear();

    bot->Die();
    if (c.volume < 0.0f)
        EXPECT_TRUE(SfxPlayer::requestLog.empty());
    else
        EXPECT_EQ(SfxPlayer::requestLog, (SoundLog{{SfxID::kDeath, c.volume}}));
    EXPECT_EQ(shaker->IsShaking(), c.shakes);
}

INSTANTIATE_TEST_SUITE_P(
    Distances, NearDeathTest,
    testing::Values(NearDeathCase{"ten_units", 10.0f, 3.0f, 0.5f, true},
                    NearDeathCase{"ten_units_while_the_scene_settles", 10.0f, 1.0f, -1.0f, true},
                    NearDeathCase{"exactly_at_the_limit", 20.0f, 3.0f, -1.0f, false},
                    NearDeathCase{"far_away", 25.0f, 3.0f, -1.0f, false}),
    [](const testing::TestParamInfo<NearDeathCase>& info) { return std::string(info.param.name); });

TEST_F(SnakeDeathTest, ThePlayersOwnDeathAlwaysShakesAndSoundsFull) {
    CameraShaker* shaker = AddShaker();
    GameController::state.initialBodyParts = 3;
    PlayerController* p = SpawnPlayer();
    // Past the silent start of the scene, so that a sound can be expected; with no distance to the
    // player the volume is full.
    RunUntilSceneTime(2.5f);
    SfxPlayer::requestLog.clear();
    p->Die();
    EXPECT_TRUE(shaker->IsShaking());
    EXPECT_EQ(SfxPlayer::requestLog, (SoundLog{{SfxID::kDeath, 1.0f}}));
}

TEST_F(SnakeDeathTest, DeathIsFinalAndHappensOnce) {
    FoodSpawner* spawner = AddFoodSpawner();
    RunFrames(1);
    int raised = 0;
    Snake::OnUpdateLeaderboard.Subscribe([&] { ++raised; });
    Snake* bot = SpawnStillBot("Bot-1", {5.0f, 5.0f, 0.0f}, 5);
    const Engine::ObjectRef self = bot->gameObject().Ref();
    const Engine::ObjectRef holder = bot->bodyPartsHolder;
    auto* trigger = bot->GetComponent<Engine::Collider>();
    raised = 0;

    bot->Die();
    bot->Die();  // a second fatal contact in the same step
    EXPECT_FALSE(trigger->enabled());
    EXPECT_EQ(raised, 1);
    // Five parts leave food at indexes 0, 2 and 4; a second pass through Die would add to this and
    // to the notice count.
    EXPECT_EQ(spawner->GetGhostFoodsInScene(), 3);
    bot->AddBodypartMain();  // a growth step after death adds nothing
    EXPECT_EQ(bot->GetBodypartsCount(), 5);

    RunFrames(1);
    EXPECT_FALSE(self.Alive());
    EXPECT_FALSE(holder.Alive());
    EXPECT_EQ(CountLog("Player is dead & game is over"), 0);
}

TEST_F(SnakeDeathTest, TheKillerGrowsByATenthOfItsVictim) {
    struct Case {
        int victim;
        int prize;
    };
    int n = 0;
    for (const Case c : {Case{9, 1}, Case{57, 5}}) {
        SCOPED_TRACE(c.victim);
        ++n;
        // Earlier killers stay in the scene, so each gets its own name and a place ten units
        // further up.
        Snake* killer = SpawnStillBot("Bot-" + std::to_string(n), {0.0f, 10.0f * n, 0.0f}, 3);
        killer->ConvertKillPrizeToBodyparts(c.victim);
        RunFrames(c.prize + 1);  // one part per frame
        // 57 / 10 = 5 gives 3 + 5 = 8 parts; 9 / 10 = 0 is raised to 1 and gives 4.
        EXPECT_EQ(killer->GetBodypartsCount(), 3 + c.prize);
    }
}

}  // namespace
}  // namespace Coilrush::Testing
