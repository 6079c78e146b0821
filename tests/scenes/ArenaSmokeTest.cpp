// The whole arena as the game builds it, run headless for a few seconds in every mode and with
// each way of steering: a warning or error in the engine log is a fault somewhere in the build
// or the match, even when every other test passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/bots/BotSpawner.h"
#include "game/input/Autopilot.h"
#include "game/input/TouchDemoFinger.h"
#include "game/match/GameController.h"
#include "game/scenes/Scenes.h"
#include "platform/core/SceneManager.h"
#include "platform/frame/FrameLoop.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "tests/snakes/SnakeTestScene.h"

namespace Coilrush::Testing {
namespace {

constexpr int kSeconds = 5;

struct SmokeCase {
    const char* name;
    GameMode mode;
    bool autopilot;  // otherwise the player heads for the screen's corner and may well die
    bool touch;      // touch controls, with the pretend finger on the joystick
};

void PrintTo(const SmokeCase& c, std::ostream* os) {
    *os << c.name;
}

class ArenaSmokeTest : public HeadlessFrame, public testing::WithParamInterface<SmokeCase> {};

TEST_P(ArenaSmokeTest, RunsAFewSecondsWithoutAWarning) {
    const SmokeCase& c = GetParam();
    Autopilot::enabled = c.autopilot;
    TouchDemoFinger::enabled = c.touch;
    Engine::Input::isMobilePlatform = c.touch;
    PreferenceStore::Instance().SetInt("GameModeID", c.mode);
    RegisterScenes();
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Game"));
    RunFrames(kSeconds * 60);

    // the arena really ran: the intro handed over and bots came in
    ASSERT_TRUE(GameController::state.isGameStarted);
    EXPECT_GT(BotSpawner::masterBotCounter, 0);
    std::vector<std::string> faults;
    for (const Engine::LogLine& line : Engine::Log::Lines())
        if (line.level != Engine::LogLevel::Info) faults.push_back(line.text);
    EXPECT_EQ(faults, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Arena, ArenaSmokeTest,
    testing::Values(SmokeCase{"TimedWithTheAutopilot", kTimedMode, true, false},
                    SmokeCase{"EndlessWithTheAutopilot", kEndlessMode, true, false},
                    SmokeCase{"BigStartWithTheAutopilot", kBigStartMode, true, false},
                    SmokeCase{"LimitedFoodWithTheAutopilot", kLimitedFoodMode, true, false},
                    SmokeCase{"EliminationWithTheAutopilot", kEliminationMode, true, false},
                    SmokeCase{"TimedSteeredByTheMouse", kTimedMode, false, false},
                    SmokeCase{"TimedSteeredByTouch", kTimedMode, false, true}),
    [](const testing::TestParamInfo<SmokeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Coilrush::Testing
