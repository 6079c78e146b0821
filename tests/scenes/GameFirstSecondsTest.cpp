// The first seconds of a match as the game builds it: a new player who only holds the snake
// on its first heading must not die before learning to steer, and the spawn shield that sees
// to it shows, ends and can be switched off as the player expects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/DeathStats.h"
#include "game/match/GameController.h"
#include "game/presentation/MatchToast.h"
#include "game/progression/PreferenceStore.h"
#include "game/scenes/Scenes.h"
#include "game/snakes/SpawnShield.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "tests/support/HeadlessFrame.h"

namespace Coilrush::Testing {
namespace {

constexpr float kFirstSeconds = 5.0f;
constexpr int kSeeds = 20;

class GameFirstSecondsTest : public HeadlessFrame {
  protected:
    // Opens a timed match with the mouse held at the right edge of the screen: the snake keeps
    // the heading it was born with.
    static bool OpenDrivingStraight(std::uint64_t seed) {
        ResetAll();
        Engine::Random::Seed(seed);
        PreferenceStore::Instance().SetInt("GameModeID", kTimedMode);
        RegisterScenes();
        if (!Engine::SceneManager::LoadSceneNow("Game")) return false;
        Engine::Input::SetMousePosition(
            {static_cast<float>(Engine::Screen::Width()), Engine::Screen::Height() * 0.5f});
        return true;
    }
    // Runs frames until seconds of running match have passed or the player has died; returns
    // the seconds of running match.
    static float RunMatch(float seconds, float from = 0.0f) {
        float running = from;
        while (running < seconds && DeathStats::playerDeathCause < 0) {
            RunFrames(1);
            if (GameController::state.isGameStarted) running += kFrame;
        }
        return running;
    }
    // The load goes through the boot scene first; true once the player's snake is there.
    static bool WaitForThePlayer() {
        for (int i = 0; i < 120 && !GameController::GetMainPlayer(); ++i) RunFrames(1);
        RunFrames(1);
        return GameController::GetMainPlayer() != nullptr;
    }
    static const Engine::GameObject* Ring() {
        return Engine::Scene::Current().Find("SpawnShieldRing");
    }
    static bool RingShown() { return Ring() && Ring()->activeInHierarchy(); }
    static bool Shielded() { return SpawnShield::Covers(GameController::GetMainPlayer()); }
};

TEST_F(GameFirstSecondsTest, APlayerDrivingStraightLivesThroughTheFirstSecondsOfEverySeed) {
    std::vector<std::string> deaths;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        ASSERT_TRUE(OpenDrivingStraight(seed));
        const float lived = RunMatch(kFirstSeconds);
        if (DeathStats::playerDeathCause >= 0)
            deaths.push_back("seed " + std::to_string(seed) + ": " +
                             DeathStats::kCauseNames[DeathStats::playerDeathCause] + " after " +
                             std::to_string(lived) + " s");
    }
    EXPECT_EQ(deaths, std::vector<std::string>{});
}

TEST_F(GameFirstSecondsTest, TheShieldShowsUntilItsTimeOrABoostEndsItAndTheSwitchTurnsItOff) {
    // Its time runs out.
    ASSERT_TRUE(OpenDrivingStraight(3));
    ASSERT_TRUE(WaitForThePlayer());
    EXPECT_TRUE(Shielded());
    EXPECT_TRUE(RingShown());
    // Once the opening panel has gone, a line says what the ring is.
    float running = RunMatch(1.2f);
    ASSERT_NE(MatchToast::instance.Get(), nullptr);
    EXPECT_EQ(MatchToast::instance->Line(), "Shielded for 3 s - a boost ends it");
    running = RunMatch(kSpawnShieldSeconds - 0.1f, running);
    EXPECT_TRUE(Shielded());
    EXPECT_TRUE(RingShown());
    RunMatch(kSpawnShieldSeconds + 0.1f, running);
    EXPECT_FALSE(Shielded());
    EXPECT_FALSE(RingShown());

    // A boost ends it at once, and for good.
    ASSERT_TRUE(OpenDrivingStraight(3));
    running = RunMatch(1.0f);
    ASSERT_TRUE(Shielded());
    Engine::Input::SetKey(Engine::Key::Space, true);
    RunFrames(2);
    Engine::Input::SetKey(Engine::Key::Space, false);
    EXPECT_FALSE(Shielded());
    EXPECT_FALSE(RingShown());
    RunFrames(10);
    EXPECT_FALSE(Shielded());

    // Switched off in the settings: no shield, nothing shown.
    ResetAll();
    PreferenceStore::Instance().SetInt("SpawnShield", 0);
    Engine::Random::Seed(3);
    RegisterScenes();
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Game"));
    ASSERT_TRUE(WaitForThePlayer());
    EXPECT_FALSE(Shielded());
    EXPECT_EQ(Ring(), nullptr);
    RunMatch(1.5f);
    EXPECT_EQ(MatchToast::instance->Line(), "") << "no shield to speak of";
}

}  // namespace
}  // namespace Coilrush::Testing
