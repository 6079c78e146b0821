#include <gtest/gtest.h>

#include <cmath>

#include "game/bots/BotController.h"
#include "game/bots/BotSensorController.h"
#include "game/match/GameController.h"
#include "game/snakes/PlayerController.h"
#include "platform/math/MathUtil.h"
#include "tests/bots/BotTestScene.h"
#include "tests/math/VecExpect.h"

namespace Coilrush {
namespace {

using Engine::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected) {
    Engine::Testing::ExpectNear(actual, expected, 1e-3f);
}

class BotSensorTest : public Testing::BotScene {
  protected:
    // A bot at the origin heading along +x, boosting, with a target of its own.
    BotController* BoostingBot(int kind = 0) {
        BotController* bot = GrownBot("Bot-1", {}, 0.0f, kind);
        bot->StartCoroutine(bot->BotSpeedBoostCo());
        bot->botTargetPoint = kOwnTarget;
        return bot;
    }
    static constexpr Vec3 kOwnTarget{20.0f, 20.0f, 0.0f};
};

TEST_F(BotSensorTest, AHitAheadSendsTheBotTwoAndAHalfTimesAsFarBehindUnboosted) {
    BotController* bot = BoostingBot();
    BotSensorController* sensor = Sensor(*bot, 0);
    ASSERT_NE(sensor, nullptr);
    AddObstacle({3.5f, 0.0f, 0.0f});  // its near edge is 3 units ahead
    RunFrames(2);                     // at least one physics step

    EXPECT_TRUE(sensor->isTouchingAnything);
    ExpectNear(sensor->collisionPoint, {3.0f, 0.0f, 0.0f});
    ExpectNear(bot->botTargetPoint, {-7.5f, 0.0f, 0.0f});
    ExpectNear(bot->myTargetInScene.Get()->transform.position(), {-7.5f, 0.0f, 0.0f});
    EXPECT_EQ(bot->moveSpeedBoost, 1.0f);
    EXPECT_EQ(bot->rotationSpeedBoostPenalty, 1.0f);
    EXPECT_FALSE(bot->headGlow.Get()->activeSelf());

    // The bot turns toward the escape point at its unboosted turn rate.
    StartMatch();
    bot->botCanSearchForNewTarget = false;  // a search cooldown runs
    RunFrames(1);
    EXPECT_NEAR(bot->transform().rotationZ(), 180.0f * kFrame * bot->rotationSpeed, 1e-3f);
}

TEST_F(BotSensorTest, TheBotsOwnBodyAheadLeavesTheLastHitStanding) {
    BotController* bot = BoostingBot();
    BotSensorController* sensor = Sensor(*bot, 0);
    Engine::GameObject* wall = AddObstacle({3.5f, 0.0f, 0.0f});
    SyncPhysics();
    sensor->ManageCollisions();
    ASSERT_TRUE(sensor->isTouchingAnything);
    const Vec3 firstHit = sensor->collisionPoint;

    // The wall goes; the bot's own coil now lies ahead.
    wall->GetComponent<Engine::Collider>()->SetEnabled(false);
    bot->SetPartPosition(bot->GetBodypartsCount() - 1, {2.5f, 0.0f, 0.0f});
    bot->botTargetPoint = kOwnTarget;
    bot->moveSpeedBoost = 2.0f;
    SyncPhysics();
    sensor->ManageCollisions();
    EXPECT_TRUE(sensor->LastProbeHit());  // the ray did meet the part
    EXPECT_TRUE(sensor->isTouchingAnything);
    ExpectNear(sensor->collisionPoint, firstHit);
    ExpectNear(bot->botTargetPoint, kOwnTarget);
    EXPECT_EQ(bot->moveSpeedBoost, 2.0f);
}

TEST_F(BotSensorTest, ARecordingSensorNeverChangesItsBot) {
    BotController* bot = BoostingBot(1);  // the template with a side feeler, ID 1
    BotSensorController* side = Sensor(*bot, 1);
    BotSensorController* ahead = Sensor(*bot, 0);
    ASSERT_NE(side, nullptr);
    // On the side feeler's line only.
    const float a = side->transform().rotationZ() * Engine::kDeg2Rad;
    AddObstacle({4.0f * std::cos(a), 4.0f * std::sin(a), 0.0f});
    RunFrames(2);

    EXPECT_TRUE(side->isTouchingAnything);
    ExpectNear(side->collisionPoint, {3.5f * std::cos(a), 3.5f * std::sin(a), 0.0f});
    EXPECT_FALSE(ahead->isTouchingAnything);
    ExpectNear(bot->botTargetPoint, kOwnTarget);
    EXPECT_EQ(bot->moveSpeedBoost, GameController::settings.moveSpeedBoostMax);
}

TEST_F(BotSensorTest, AMissClearsTheHitButKeepsTheEscapeTarget) {
    BotController* bot = BoostingBot();
    BotSensorController* sensor = Sensor(*bot, 0);
    Engine::GameObject* wall = AddObstacle({3.5f, 0.0f, 0.0f});
    RunFrames(2);
    ASSERT_TRUE(sensor->isTouchingAnything);
    const Vec3 escape = bot->botTargetPoint;

    wall->GetComponent<Engine::Collider>()->SetEnabled(false);
    RunFrames(2);
    EXPECT_FALSE(sensor->isTouchingAnything);
    ExpectNear(sensor->collisionPoint, {});
    ExpectNear(bot->botTargetPoint, escape);
}

TEST_F(BotSensorTest, RaysSeeTheSnakeLayerOnly) {
    BotController* bot = BoostingBot();
    BotSensorController* sensor = Sensor(*bot, 0);
    Engine::GameObject* offLayer = Engine::Scene::Current().CreateObject("Rock");
    offLayer->tag = "Border";
    offLayer->transform.SetPosition({3.5f, 0.0f, 0.0f});
    offLayer->AddComponent<Engine::Collider>();  // on the default layer
    PlaceFood({2.0f, 0.0f, 0.0f});
    RunFrames(2);
    EXPECT_FALSE(sensor->isTouchingAnything);
    ExpectNear(bot->botTargetPoint, kOwnTarget);

    // A player's body part is on the layer and is an obstacle like any other.
    PlayerController* player = SpawnPlayer({-40.0f, 0.0f, 0.0f});
    LoosePart(*player, "PlayerBody", {3.5f, 0.0f, 0.0f});
    RunFrames(2);
    EXPECT_TRUE(sensor->isTouchingAnything);
}

}  // namespace
}  // namespace Coilrush
