// The quality setting: Auto's judgement of the frames, what Low leaves out of a live arena,
// and the settings row that steps through the choices and saves them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/boosters/BoostersController.h"
#include "game/common/RenderQuality.h"
#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "game/scenes/Scenes.h"
#include "game/shell/InitLoader.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIText.h"
#include "tests/match/MatchTestScene.h"

namespace Coilrush::Testing {
namespace {

// Checks the quality setting from the frame timing up to the player's click. The first test feeds
// plain frame lengths to a FrameBudget and needs no scene. The others share QualityScene, whose
// OpenArena saves a choice and then loads the arena, so that the choice is there for the load to
// read. They look at the result in the static switches of RenderQuality, Renderer and
// ParticleSystem, in the ground's texture offset, in the log and in the saved preference.
TEST(FrameBudgetTest, FramesRunLongOnlyAfterSecondsOfSlowFrames) {
    struct Stretch {
        float fps;
        float seconds;
    };
    struct Case {
        const char* name;
        std::vector<Stretch> stretches;
        bool runsLong;
    };
    // The limit lies between 2.9 and 3.1 s at 30 fps. Rows five and six both hold 4 s of slow
    // frames, yet only the sixth runs long: two quick seconds make up for a slow spell, half a
    // second does not.
    const std::vector<Case> cases = {
        {"60 fps for a minute", {{60, 60}}, false},
        {"50 fps is not long", {{50, 60}}, false},
        {"30 fps for 2.9 s", {{30, 2.9f}}, false},
        {"30 fps for 3.1 s", {{30, 3.1f}}, true},
        {"slow spells with quick ones between", {{30, 2}, {60, 2}, {30, 2}, {60, 2}}, false},
        {"slow spells closer than their length", {{20, 2}, {60, 0.5f}, {20, 2}}, true},
        {"once long, it stays so", {{20, 4}, {60, 30}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameBudget budget;
        // Adding 0.5 rounds to the nearest whole frame, so a product just under 87 (30 fps for 2.9
        // s) still gives 87 frames, not 86.
        for (const Stretch& s : c.stretches)
            for (int i = 0; i < static_cast<int>(s.fps * s.seconds + 0.5f); ++i)
                budget.Add(1.0f / s.fps);
        EXPECT_EQ(budget.RunsLong(), c.runsLong);
    }
    // 0, 1 and 2 keep their number; 3 and -1, outside the choices, fall back to 0.
    for (const int saved : {0, 1, 2, 3, -1}) {
        SCOPED_TRACE(saved);
        const QualitySetting s = RenderQuality::FromSaved(saved);
        EXPECT_EQ(static_cast<int>(s), saved >= 0 && saved <= 2 ? saved : 0);
    }
}

class QualityScene : public MatchScene {
  protected:
    void SetUp() override {
        MatchScene::SetUp();
        screen_ = MakeScreen(1280, 720);
        BoostersController::ResetStatics();
        InitLoader::ResetStatics();
        RegisterScenes();
    }
    // The base fixture tears down first, while the screen still exists; the screen goes last.
    void TearDown() override {
        MatchScene::TearDown();
        BoostersController::ResetStatics();
        InitLoader::ResetStatics();
        screen_.reset();
    }
    // Waits up to 600 frames for the match to start, and stops at the first frame that finds it
    // started.
    static void OpenArena(int quality) {
        PreferenceStore::Instance().SetInt(PrefKeys::kRenderQuality, quality);
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Game"));
        for (int i = 0; i < 600 && !GC::state.isGameStarted; ++i) RunFrames(1);
    }
    // Returns a copy, so an offset taken earlier can be compared with the one after more frames.
    static Engine::Vec2 OutsideOffset() {
        return Engine::Scene::Current()
            .Find("OutsideFill")
            ->GetComponent<Engine::SpriteRenderer>()
            ->textureOffset;
    }
    std::unique_ptr<Engine::Backend> screen_;
};

TEST_F(QualityScene, LowLeavesOutGlowsParticlesAndTheDriftingGround) {
    struct Case {
        int saved;
        bool low;
    };
    // 7 is no valid choice and must look like 0. Auto (2) starts with the full look, before any
    // frames have been judged.
    for (const Case c : {Case{0, false}, Case{1, true}, Case{2, false}, Case{7, false}}) {
        SCOPED_TRACE(c.saved);
        OpenArena(c.saved);
        EXPECT_EQ(RenderQuality::low, c.low);
        EXPECT_EQ(Engine::Renderer::drawDetail, !c.low);
        EXPECT_EQ(Engine::Renderer::smoothScaling, !c.low);
        EXPECT_EQ(Engine::ParticleSystem::burstShare < 1.0f, c.low);
        const Engine::Vec2 before = OutsideOffset();
        RunFrames(30);
        EXPECT_EQ(OutsideOffset() == before, c.low) << "the ground beyond the wall drifts";
        // TearDown runs only after the whole test, so each round clears up and sets up again by
        // hand for the next case.
        ResetAll();
        SetUp();
    }
    EXPECT_FALSE(RenderQuality::low);  // leaving the arena gives the next scene today's look
    EXPECT_TRUE(Engine::Renderer::drawDetail);
}

TEST_F(QualityScene, AutoDropsToLowWhenFramesRunLongForAFewSeconds) {
    OpenArena(2);
    // One second of quick frames, then 40 frames of 0.05 s, which make two slow seconds. The next
    // 40 bring the slow run to four, past the limit of about three.
    for (int i = 0; i < 60; ++i) Engine::FrameLoop::RunFrame(1.0f / 60.0f);
    EXPECT_FALSE(RenderQuality::low);
    for (int i = 0; i < 2 * 20; ++i) Engine::FrameLoop::RunFrame(1.0f / 20.0f);
    EXPECT_FALSE(RenderQuality::low) << "two slow seconds are not enough";
    for (int i = 0; i < 2 * 20; ++i) Engine::FrameLoop::RunFrame(1.0f / 20.0f);
    EXPECT_TRUE(RenderQuality::low);
    EXPECT_FALSE(Engine::Renderer::drawDetail);
    // Exactly one line: slow frames that follow the drop must not log it again.
    EXPECT_EQ(CountLog("quality: frames run long, drawing on Low"), 1);
}

TEST_F(QualityScene, SettingsRowStepsThroughTheChoicesAndSavesThem) {
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Menu"));
    for (int i = 0; i < 600 && !Engine::Scene::Current().Find("SettingsButton"); ++i) RunFrames(1);
    Engine::GameObject* settings = Engine::Scene::Current().Find("SettingsButton");
    ASSERT_NE(settings, nullptr);
    settings->GetComponent<Engine::UIButton>()->Click();
    RunFrames(30);
    Engine::GameObject* button = Engine::Scene::Current().Find("QualityButton");
    ASSERT_NE(button, nullptr);
    const Engine::UIText* caption =
        Engine::Scene::Current().Find("QualityButton Caption")->GetComponent<Engine::UIText>();
    // With nothing saved by this test the row starts at High, so three clicks go through Low and
    // Auto and wrap round to High.
    EXPECT_EQ(caption->text, "High");
    for (const auto& [name, saved] :
         std::vector<std::pair<std::string, int>>{{"Low", 1}, {"Auto", 2}, {"High", 0}}) {
        button->GetComponent<Engine::UIButton>()->Click();
        EXPECT_EQ(caption->text, name);
        // The fallback of -1 matches none of the choices, so a value that was never saved cannot
        // pass for High's 0.
        EXPECT_EQ(PreferenceStore::Instance().GetInt(PrefKeys::kRenderQuality, -1), saved);
    }
}

}  // namespace
}  // namespace Coilrush::Testing
