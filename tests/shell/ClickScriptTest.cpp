// Scripted presses as the frame's input step: a press due at S lands in the first frame whose
// clock has reached S, after that frame's pointer events and before any Update reads input,
// just where a player's press lands; and a fresh engine has no script running.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/ClickScript.h"
#include "platform/core/Component.h"
#include "platform/time/Time.h"
#include "tests/ui/UITestScene.h"

namespace Coilrush::Testing {
namespace {

using Events = std::vector<std::string>;

Events& Seen() {
    static Events seen;
    return seen;
}

// Writes each frame's Update, so a test sees where a press fell between them.
class FrameMarks : public Engine::Component {
  public:
    void Update() override {
        Seen().push_back("update " + std::to_string(Engine::Time::frameCount));
    }
};

class ClickScriptTest : public Engine::Testing::UIScene {
  protected:
    void SetUp() override {
        UIScene::SetUp();
        Seen().clear();
        Engine::FrameLoop::SetScriptedInput(&ClickScript::RunDue);
        Engine::Scene::Current().CreateObject("Marks")->AddComponent<FrameMarks>();
    }
    void TearDown() override {
        ClickScript::Set({});
        UIScene::TearDown();
    }
    Engine::UIButton* MarkedButton(const std::string& name, Engine::Vec2 at) {
        Engine::UIButton* b = Button(name, at, {100.0f, 60.0f});
        b->AddListener([name] {
            Seen().push_back(name + " in frame " + std::to_string(Engine::Time::frameCount));
        });
        return b;
    }
};

TEST_F(ClickScriptTest, APressLandsInTheInputStepOfTheFirstFrameWhoseClockReachedIt) {
    MarkedButton("Go", {0.0f, 0.0f});
    // Frame k's clock reads k / 60 s: 0.05 s is frame 3's, and 0.06 s comes after it, so
    // that press waits for frame 4.
    ClickScript::Set({{"Go", 0.05}, {"Go", 0.06}});
    RunFrames(6);
    EXPECT_EQ(Seen(), (Events{"update 1", "update 2", "Go in frame 3", "update 3", "Go in frame 4",
                              "update 4", "update 5", "update 6"}));
    EXPECT_FALSE(ClickScript::Pending());
    bool logged = false;
    for (const Engine::LogLine& l : Engine::Log::Lines())
        logged = logged || l.text == "click: \"Go\" at 0.05 s";
    EXPECT_TRUE(logged) << "the press reports the frame's time";
}

TEST_F(ClickScriptTest, AScriptedPressComesAfterThePointerPressOfTheSameFrame) {
    Engine::UIButton* pointed = MarkedButton("Pointed", {-300.0f, 0.0f});
    MarkedButton("Scripted", {300.0f, 0.0f});
    RunFrames(2);
    Seen().clear();
    // The pointer's release lands in frame 4's input step; the scripted press is due then too.
    Engine::Input::SetMousePosition(CentreOf(pointed->gameObject().GetComponent<Engine::UIRect>()));
    Engine::Input::SetMouseButton(0, true);
    RunFrames(1);
    Engine::Input::SetMouseButton(0, false);
    ClickScript::Set({{"Scripted", 4.0 / 60.0}});
    RunFrames(1);
    EXPECT_EQ(Seen(),
              (Events{"update 3", "Pointed in frame 4", "Scripted in frame 4", "update 4"}));
}

TEST_F(ClickScriptTest, AFreshEngineRunsNoScript) {
    MarkedButton("Go", {0.0f, 0.0f});
    ClickScript::Set({{"Go", 0.0}});
    Engine::FrameLoop::ResetEngine();
    Seen().clear();
    RunFrames(3);
    EXPECT_TRUE(Seen().empty());
    EXPECT_TRUE(ClickScript::Pending()) << "the script waits for a frame that runs it";
}

}  // namespace
}  // namespace Coilrush::Testing
