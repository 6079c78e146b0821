// The experience calculator in headless scenes: it outlives scene loads (one of it however
// often a scene asks for it) and its development keys change the saved total, log it and
// reload the scene, only with the development switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/DevMode.h"
#include "game/progression/XpManager.h"
#include "game/scenes/SceneProgression.h"
#include "platform/core/SceneManager.h"
#include "tests/snakes/SnakeTestScene.h"

namespace Coilrush {
namespace {

using Testing::CountLog;

class XpManagerTest : public HeadlessFrame {
  protected:
    void SetUp() override {
        HeadlessFrame::SetUp();
        // both scenes ask for the calculator, as scenes opened without the boot scene do
        for (const char* name : {"Game", "Menu"}) {
            Engine::SceneManager::Register(name, [this] {
                ++builds_;
                EnsureXpManager();
            });
        }
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Game"));
        RunFrames(1);
    }
    static int Managers() {
        int n = 0;
        for (Engine::GameObject* go : Engine::Scene::Current().Objects())
            n += go->GetComponent<XpManager>() != nullptr ? 1 : 0;
        return n;
    }
    static void Press(Engine::Key k) {
        Engine::Input::SetKey(k, true);
        RunFrames(1);
        Engine::Input::SetKey(k, false);
        RunFrames(1);
    }
    static int SavedXP() { return PreferenceStore::Instance().GetInt("PlayerCurrentXP", 0); }

    int builds_ = 0;
};

TEST_F(XpManagerTest, OneCalculatorLivesThroughEverySceneLoad) {
    ASSERT_TRUE(XpManager::instance);
    const Engine::ObjectRef first = XpManager::instance->objectRef();
    for (const char* scene : {"Menu", "Game", "Game"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(Engine::SceneManager::LoadScene(scene));
        RunFrames(1);
        EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), scene);
        EXPECT_TRUE(first.Alive());
        EXPECT_EQ(XpManager::instance->objectRef(), first);
        EXPECT_EQ(Managers(), 1);
    }
}

TEST_F(XpManagerTest, DevelopmentKeysChangeTheSavedTotalAndReloadTheScene) {
    struct Case {
        const char* name;
        Engine::Key key;
        int before;
        int after;
    };
    const std::vector<Case> cases = {
        {"keypad plus adds", Engine::Key::KeypadPlus, 180, 330},
        {"keypad minus takes", Engine::Key::KeypadMinus, 180, 30},
        {"below zero is allowed", Engine::Key::KeypadMinus, 100, -50},
        {"R clears", Engine::Key::R, 4000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PreferenceStore::Instance().SetInt("PlayerCurrentXP", c.before);
        Engine::Log::Clear();

        // without the switch the keys do nothing
        DevMode::enabled = false;
        int builds = builds_;
        Press(c.key);
        EXPECT_EQ(SavedXP(), c.before);
        EXPECT_EQ(builds_, builds);

        DevMode::enabled = true;
        builds = builds_;
        Press(c.key);
        EXPECT_EQ(SavedXP(), c.after);
        EXPECT_EQ(CountLog("PlayerCurrentXP: " + std::to_string(c.after)), 1);
        EXPECT_EQ(builds_, builds + 1) << "the scene reloads to show the new level";
        EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Game");
        EXPECT_EQ(Managers(), 1);
    }
}

}  // namespace
}  // namespace Coilrush
