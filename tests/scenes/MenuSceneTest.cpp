// The menu: each mode button stores its mode and opens the arena a moment later; Space starts
// a Timed match.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/progression/PreferenceStore.h"
#include "game/scenes/MenuScene.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UIRect.h"

namespace Coilrush {
namespace {

class MenuSceneTest : public testing::Test {
  protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    void Reset() {
        Engine::FrameLoop::ResetEngine();
        Engine::Tweens::KillAll();
        Engine::UIEventSystem::Reset();
        PreferenceStore::Instance().Close();
        Engine::Log::SetEcho(false);
        Engine::Camera::screenWidth = 1280;
        Engine::Camera::screenHeight = 720;
        RegisterMenuScene();
        Engine::SceneManager::Register("Game", [] {});
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Menu"));
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::FrameLoop::RunFrame(1.0f / 60.0f);
    }
    // Frames until the arena is open, at most a second's worth.
    static int FramesUntilGame() {
        int n = 0;
        while (Engine::SceneManager::ActiveSceneName() != "Game" && n < 60) {
            Frames(1);
            ++n;
        }
        return n;
    }
};

TEST_F(MenuSceneTest, EachModeButtonStoresItsModeAndOpensTheArena) {
    struct Case {
        const char* button;
        int mode;
    };
    const std::vector<Case> cases = {{"TimedButton", 0},
                                     {"EndlessButton", 1},
                                     {"Big StartButton", 2},
                                     {"Limited FoodButton", 3},
                                     {"EliminationButton", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Menu"));
        PreferenceStore::Instance().SetInt("GameModeID", 9);
        Frames(30);  // the column has risen into place
        Engine::GameObject* go = Engine::Scene::Current().Find(c.button);
        ASSERT_NE(go, nullptr);
        // a real press and release over the button
        const Engine::Rect r = go->GetComponent<Engine::UIRect>()->ScreenRect();
        Engine::Input::SetMousePosition({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
        Engine::Input::SetMouseButton(0, true);
        Frames(1);
        Engine::Input::SetMouseButton(0, false);
        Frames(1);
        EXPECT_EQ(PreferenceStore::Instance().GetInt("GameModeID"), c.mode);
        EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Menu") << "the press shows first";
        EXPECT_NEAR(FramesUntilGame(), 17, 1);  // 0.3 s
    }
}

TEST_F(MenuSceneTest, SpaceStartsATimedMatchOnce) {
    PreferenceStore::Instance().SetInt("GameModeID", 3);
    Engine::Input::SetKey(Engine::Key::Space, true);
    Frames(1);
    Engine::Input::SetKey(Engine::Key::Space, false);
    // a second press while the first is on its way changes nothing
    Engine::GameObject* go = Engine::Scene::Current().Find("EliminationButton");
    ASSERT_NE(go, nullptr);
    go->GetComponent<Engine::UIButton>()->Click();
    EXPECT_EQ(PreferenceStore::Instance().GetInt("GameModeID"), 0);
    FramesUntilGame();
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Game");
    EXPECT_EQ(PreferenceStore::Instance().GetInt("GameModeID"), 0);
}

}  // namespace
}  // namespace Coilrush
