/*
 * Puts a player snake under the autopilot and checks how it deals with food, the field's edge, a
 * body in the way and other heads. Pilot places and grows the snake and starts the match. Three of
 * the tests then run frames and judge the outcome by where the snake got to or whether it lived,
 * while the last asks an AutopilotSteering directly for its command, so a single decision can be
 * read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/common/GameLayers.h"
#include "game/input/Autopilot.h"
#include "game/snakes/PlayerController.h"
#include "platform/physics/Collider.h"
#include "tests/snakes/PlayerTestScene.h"

namespace Coilrush::Testing {
namespace {

using Engine::Vec3;

class AutopilotTest : public PlayerScene {
  protected:
    void SetUp() override {
        PlayerScene::SetUp();
        Autopilot::enabled = true;
    }
    PlayerController* Pilot(Vec3 at, float heading, int parts = 6) {
        GameController::state.initialBodyParts = parts;
        PlayerController* p = SpawnPlayer(at);
        p->transform().SetRotationZ(heading);
        GrowTo(*p, parts);
        StartMatch();
        return p;
    }
    // A still bot whose body stands as a wall across the x axis at x, from y0 to y1.
    static Snake* Wall(float x, float y0, float y1) {
        // Parts stand 0.8 apart with both ends counted: from -8 to 8 is 16 / 0.8 = 20 gaps, so 21
        // parts.
        const int parts = static_cast<int>((y1 - y0) / 0.8f) + 1;
        Snake* bot = SpawnStillBot("Bot-1", {x + 3.0f, y1 + 3.0f, 0.0f}, parts);
        for (int i = 0; i < parts; ++i) bot->SetPartPosition(i, {x, y0 + 0.8f * i, 0.0f});
        return bot;
    }
};

TEST_F(AutopilotTest, HeadsForFoodBesideIt) {
    PlayerController* p = Pilot({}, 0.0f);
    PlaceFood({0.0f, 6.0f, 0.0f});
    PlaceFood({-30.0f, -30.0f, 0.0f});  // further away: not the first choice
    // Stops in the frame the counter moves, so the position below is where the snake ate, which
    // tells the near item from the far one.
    for (int i = 0; i < 180 && p->currentFoodToBodypartCounter == 0; ++i) RunFrames(1);
    EXPECT_EQ(p->currentFoodToBodypartCounter, 1);
    const Vec3 pos = p->transform().position();
    EXPECT_LT(std::hypot(pos.x, pos.y - 6.0f), 2.0f);
}

TEST_F(AutopilotTest, StaysInsideTheFieldNearTheEdge) {
    struct Case {
        Vec3 at;
        float heading;
    };
    // Each start faces out of the field: at the right edge, at the bottom edge, and diagonally
    // into a corner.
    for (const Case c : {Case{{78.0f, 0.0f, 0.0f}, 0.0f}, Case{{-20.0f, -80.0f, 0.0f}, -100.0f},
                         Case{{80.0f, 80.0f, 0.0f}, 45.0f}}) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        PlayerController* p = Pilot(c.at, c.heading);
        float widest = 0.0f;
        for (int i = 0; i < 600; ++i) {
            RunFrames(1);
            const Vec3 pos = p->transform().position();
            // Keeps the largest distance over all 600 frames, so even a brief swing past the limit
            // fails.
            widest = std::max({widest, std::fabs(pos.x), std::fabs(pos.y)});
        }
        EXPECT_LE(widest, kAutopilotFieldLimit);
        Engine::Destroy(p->bodyPartsHolder.Get());
        Engine::Destroy(&p->gameObject());
        RunFrames(1);
    }
}

TEST_F(AutopilotTest, TurnsAwayFromABodyAcrossItsPath) {
    Wall(7.0f, -8.0f, 8.0f);
    PlayerController* p = Pilot({}, 0.0f);
    // Taken while the player exists: if it dies during the run, the reference can still be asked,
    // where p could not.
    const Engine::ObjectRef self = p->gameObject().Ref();
    RunFrames(240);
    EXPECT_TRUE(self.Alive());
    EXPECT_EQ(CountLog("Player is dead & game is over"), 0);
}

TEST_F(AutopilotTest, OutrunsAHeadBehindAndTurnsFromOneAhead) {
    PlayerController* p = Pilot({}, 0.0f, 8);
    AutopilotSteering pilot;
    // With no head near there is no boost, so a boost below is the head's doing.
    EXPECT_FALSE(pilot.Steer(*p).boost);

    Engine::GameObject* head = Engine::Scene::Current().CreateObject("Bot-9");
    head->tag = "BotHead";
    head->layer = kSnakeLayer;
    head->AddComponent<Engine::Collider>()->radius = 0.5f;
    struct Case {
        const char* name;
        Vec3 head;
        bool boost;
    };
    for (const Case c : {Case{"behind, to the left", {-2.0f, 1.0f, 0.0f}, true},
                         Case{"ahead, to the left", {2.5f, 1.0f, 0.0f}, false}}) {
        SCOPED_TRACE(c.name);
        head->transform.localPosition = c.head;
        RunFrames(1);  // a physics step puts the collider where the head is
        // The frame above also moved the player, so it is put back at the origin facing +x. Left
        // is then +y, and turning away from a head at y = 1 means a target with negative y.
        p->transform().SetPosition({});
        p->transform().SetRotationZ(0.0f);
        const SteeringCommand command = pilot.Steer(*p);
        EXPECT_EQ(command.boost, c.boost);
        EXPECT_LT(command.target.y, 0.0f);  // away from the head's side
    }

    head->transform.localPosition = {-2.0f, 1.0f, 0.0f};
    p->minimumBodyparts = 7;  // too short to pay for a boost
    EXPECT_FALSE(pilot.Steer(*p).boost);
}

}  // namespace
}  // namespace Coilrush::Testing
