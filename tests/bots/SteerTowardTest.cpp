// The player's snake and a bot steer through the same step: given the same heading, target and
// boost state, one frame turns and moves both alike, by the turn rule and the snake's speed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/input/PlayerInputController.h"
#include "platform/math/MathUtil.h"
#include "tests/bots/BotTestScene.h"

namespace Coilrush::Testing {
namespace {

using Engine::Vec3;

constexpr int kParts = 5;
constexpr float kFrame = 1.0f / 60.0f;

struct SteerCase {
    const char* name;
    float heading;  // degrees, before the frame
    Vec3 offset;    // target, from the snake
    bool boost;
    float after;  // heading after one frame
    float speed;  // world units per second moved
};

void PrintTo(const SteerCase& c, std::ostream* os) {
    *os << c.name;
}

class SteerTowardTest : public BotScene, public testing::WithParamInterface<SteerCase> {
  protected:
    static void Place(Snake& s, Vec3 at, float heading) {
        s.transform().SetPosition(at);
        s.transform().SetRotationZ(heading);
    }
    static float Moved(const Snake& s, Vec3 from) {
        return Engine::Distance(s.transform().position(), from);
    }
};

TEST_P(SteerTowardTest, PlayerAndBotTurnAndMoveAlike) {
    const SteerCase c = GetParam();
    PlayerController* player = SpawnPlayer();
    // The test writes the player's command itself, as the input component would.
    player->GetComponent<PlayerInputController>()->SetEnabled(false);
    BotController* bot = SpawnBot("Bot-1", {40.0f, 40.0f, 0.0f});
    RunFrames(30);  // both built, the match not yet running
    for (Snake* s : {static_cast<Snake*>(player), static_cast<Snake*>(bot)}) {
        SetSize(*s, kParts);
        s->UpdateSize(s->totalBodyParts);
    }
    const float baseSpeed = SnakeMoveSpeed(GameController::settings.moveSpeedMax,
                                           player->sizeBasedSpeedPenalty, kParts);

    const Vec3 playerAt{-20.0f, 0.0f, 0.0f};
    const Vec3 botAt{20.0f, 0.0f, 0.0f};
    Place(*player, playerAt, c.heading);
    Place(*bot, botAt, c.heading);
    player->steering = {playerAt + c.offset, c.boost};
    bot->botTargetPoint = botAt + c.offset;
    bot->botCanSearchForNewTarget = false;  // keeps the target for this frame
    bot->botCanUseSpeedBoost = false;
    if (c.boost) bot->StartCoroutine(bot->BotSpeedBoostCo());
    StartMatch();
    RunFrames(1);

    for (const Snake* s : {static_cast<const Snake*>(player), static_cast<const Snake*>(bot)}) {
        SCOPED_TRACE(s->gameObject().name);
        EXPECT_NEAR(s->transform().rotationZ(), c.after, 1e-3f);
        EXPECT_NEAR(Moved(*s, s == player ? playerAt : botAt), c.speed * baseSpeed * kFrame, 1e-5f);
        EXPECT_NEAR(s->moveSpeedBoost, c.boost ? 2.0f : 1.0f, 0.0f);
    }
}

const float k190 = 190.0f * Engine::kDeg2Rad;

INSTANTIATE_TEST_SUITE_P(
    Cases, SteerTowardTest,
    testing::Values(
        SteerCase{"a_twentieth_of_a_quarter_turn", 0.0f, {0.0f, 10.0f, 0.0f}, false, 4.5f, 1.0f},
        SteerCase{"190_degrees_go_the_short_way",
                  0.0f,
                  {5.0f * std::cos(k190), 5.0f * std::sin(k190), 0.0f},
                  false,
                  -0.05f * 170.0f,
                  1.0f},
        SteerCase{"target_on_the_snake_turns_toward_plus_x", 90.0f, {}, false, 85.5f, 1.0f},
        SteerCase{"boosting_turns_less_and_runs_twice_as_fast",
                  0.0f,
                  {0.0f, 10.0f, 0.0f},
                  true,
                  0.03f * 90.0f,
                  2.0f}),
    [](const testing::TestParamInfo<SteerCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Coilrush::Testing
