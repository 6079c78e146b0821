// The platform diagnostic: its two log lines and two text lines when it is created, and one
// detector for the whole run however often the arena is loaded.
#include <gtest/gtest.h>

#include <string>

#include "game/common/DevMode.h"
#include "game/input/PlatformDetector.h"
#include "game/scenes/GameSceneParts.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/UIText.h"
#include "tests/snakes/SnakeTestScene.h"

namespace Coilrush::Testing {
namespace {

class PlatformDetectorTest : public HeadlessFrame {
  protected:
    // The flag is static and the arena test's last pass leaves it on, so it is cleared here before
    // another test can see it.
    void TearDown() override {
        DevMode::enabled = false;
        HeadlessFrame::TearDown();
    }

    // The exact text one detector writes. Only the first answer varies, the second is False in
    // every case here, and each line ends in \r\n.
    static std::string Lines(const char* answer) {
        return std::string("#1 ==> [BuiltIn] isRunningOnMobilePlatform: ") + answer +
               "\r\n#2 ==> [JsLib] isRunningOnMobileExternal: False\r\n";
    }
};

TEST_F(PlatformDetectorTest, AppendsTwoLinesAfterTheScenesTextAndLogsTwo) {
    struct Case {
        bool mobile;
        const char* answer;
    };
    for (const Case c : {Case{false, "False"}, Case{true, "True"}}) {
        SCOPED_TRACE(c.answer);
        // Clears what the pass before left behind, as the log counts below are for one detector
        // only. The platform flag has to be set after this and before the detector is built.
        ResetAll();
        Engine::Input::isMobilePlatform = c.mobile;
        Engine::Scene& scene = Engine::Scene::Current();
        // The detector gets its debugText only after AddComponent returns. Building between
        // BeginBuild and EndBuild lets that link be made before the detector writes.
        scene.BeginBuild();
        auto* text = scene.CreateObject("DebugText")->AddComponent<Engine::UIText>();
        text->text = "build 7\n";
        auto* detector = scene.CreateObject("PlatformDetector")->AddComponent<PlatformDetector>();
        detector->debugText = text;
        scene.EndBuild();

        EXPECT_EQ(text->text, "build 7\n" + Lines(c.answer));
        EXPECT_EQ(PlatformDetector::instance.Get(), detector);
        EXPECT_EQ(
            CountLog(std::string("<b>#1 ==> isRunningOnMobilePlatform: ") + c.answer + "</b>"), 1);
        EXPECT_EQ(CountLog("<b>#2 ==> isRunningOnMobileExternal: False</b>"), 1);
        // Two lines in the whole log, so the two matched above are all that was logged.
        EXPECT_EQ(Engine::Log::Lines().size(), 2u);
    }
}

TEST_F(PlatformDetectorTest, OneDetectorSurvivesEveryArenaLoad) {
    for (bool dev : {false, true}) {
        SCOPED_TRACE(dev ? "dev" : "player");
        ResetAll();
        DevMode::enabled = dev;
        Engine::SceneManager::Register("Game", [] { BuildTouchContent(MakeGameSceneContext()); });
        Engine::SceneManager::Register("Menu", [] {});
        // Covers both ways back to the arena: through another scene, and straight from the arena
        // to itself. The builder runs three times in all, and each run could add a detector.
        for (const char* scene : {"Game", "Menu", "Game", "Game"})
            ASSERT_TRUE(Engine::SceneManager::LoadSceneNow(scene));

        int detectors = 0;
        for (const Engine::GameObject* o : Engine::Scene::Current().Objects())
            if (o->GetComponent<PlatformDetector>()) ++detectors;
        EXPECT_EQ(detectors, 1);
        const PlatformDetector* detector = PlatformDetector::instance.Get();
        ASSERT_NE(detector, nullptr);
        // The text must have outlived the loads along with its detector. It holds the two lines
        // once, so the later arena builds appended nothing.
        const Engine::UIText* text = detector->debugText.Get();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, Lines("False"));
        // The on-screen text is for developers only.
        EXPECT_EQ(text->gameObject().activeInHierarchy(), dev);
        // One log line after three arena builds shows that a surplus detector, if one is made,
        // goes without reporting.
        EXPECT_EQ(CountLog("<b>#1 ==> isRunningOnMobilePlatform: False</b>"), 1);
    }
}

}  // namespace
}  // namespace Coilrush::Testing
