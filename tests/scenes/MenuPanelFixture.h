#pragma once
// The menu scene booted as a player meets it, with real presses and drags of the mouse over
// its widgets, found by object name.
#include <gtest/gtest.h>

#include <string>

#include "game/scenes/Scenes.h"
#include "game/shell/MenuManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/ui/UIRect.h"
#include "tests/support/HeadlessFrame.h"

namespace Coilrush::Testing {

class MenuPanelFixture : public HeadlessFrame {
  protected:
    void SetUp() override {
        HeadlessFrame::SetUp();
        RegisterScenes();
    }

    // Through the boot into the menu, and past its opening rise.
    static void OpenMenu() {
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Menu"));
        for (int f = 0; f < 600 && !(Engine::SceneManager::ActiveSceneName() == "Menu" &&
                                     MenuManager::instance.Get());
             ++f)
            RunFrames(1);
        ASSERT_EQ(Engine::SceneManager::ActiveSceneName(), "Menu");
        RunFrames(40);
    }
    static Engine::GameObject* Find(const std::string& name) {
        return Engine::Scene::Current().Find(name);
    }
    static bool Shown(const std::string& name) {
        Engine::GameObject* go = Find(name);
        return go && go->activeInHierarchy();
    }
    static Engine::Vec2 CentreOf(const std::string& name) {
        Engine::GameObject* go = Find(name);
        EXPECT_NE(go, nullptr) << name;
        if (!go) return {};
        const Engine::Rect r = go->GetComponent<Engine::UIRect>()->ScreenRect();
        return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }
    // A press and release of the left mouse button over the middle of a widget.
    static void Press(const std::string& name) {
        Engine::Input::SetMousePosition(CentreOf(name));
        Engine::Input::SetMouseButton(0, true);
        RunFrames(1);
        Engine::Input::SetMouseButton(0, false);
        RunFrames(1);
    }
    // A press at `from`, a drag over four frames to dx pixels beside it, and the release there.
    static void Drag(Engine::Vec2 from, float dx) {
        Engine::Input::SetMousePosition(from);
        Engine::Input::SetMouseButton(0, true);
        RunFrames(1);
        for (int step = 1; step <= 4; ++step) {
            Engine::Input::SetMousePosition(
                {from.x + dx * static_cast<float>(step) / 4.0f, from.y});
            RunFrames(1);
        }
        Engine::Input::SetMouseButton(0, false);
        RunFrames(1);
    }
};

}  // namespace Coilrush::Testing
