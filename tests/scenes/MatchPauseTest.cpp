// Holding the arena as the game builds it: every way in and out of the pause, nothing of the
// match moving while it holds, and the end-of-match slow motion coming back after it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "game/boosters/BoostersController.h"
#include "game/match/PauseController.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/StateSnapshot.h"
#include "game/shell/InitLoader.h"
#include "platform/audio/AudioMixer.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"
#include "tests/match/MatchTestScene.h"

namespace Coilrush::Testing {
namespace {

using Engine::Input;
using Engine::Key;

class MatchPauseTest : public MatchScene {
  protected:
    void SetUp() override {
        MatchScene::SetUp();
        screen_ = MakeScreen(1280, 720);
        BoostersController::ResetStatics();
        InitLoader::ResetStatics();
        RegisterScenes();
    }
    void TearDown() override {
        MatchScene::TearDown();
        BoostersController::ResetStatics();
        InitLoader::ResetStatics();
        screen_.reset();
    }

    // The arena, through the boot, with its match under way and the intro panel gone.
    static PauseController& RunningMatch() {
        EXPECT_TRUE(Engine::SceneManager::LoadSceneNow("Game"));
        for (int i = 0; i < 600 && !(GC::state.isGameStarted && !Shown("LoadingPanel")); ++i)
            RunFrames(1);
        EXPECT_TRUE(GC::state.isGameStarted);
        RunFrames(10);
        return *PauseController::instance.Get();
    }

    // What the match is: snakes, food, bots, clock, camera, leaderboard, boosters.
    static nlohmann::json MatchState() {
        nlohmann::json all = BuildStateSnapshot();
        nlohmann::json out;
        for (const char* key :
             {"time", "match", "snakes", "food", "camera", "bots", "leaderboard", "boosters"})
            out[key] = all[key];
        return out;
    }

    static void Press(Key key) {
        Input::SetKey(key, true);
        RunFrames(1);
        Input::SetKey(key, false);
        RunFrames(1);
    }
    static void PressPad(Engine::PadButton button) {
        Input::SetPadCount(1);
        Input::SetPadButton(button, true);
        RunFrames(1);
        Input::SetPadButton(button, false);
        RunFrames(1);
    }
    // A press and release of the primary button at a screen point, as a player's click.
    static void ClickAt(Engine::Vec2 at) {
        Input::SetMousePosition(at);
        Input::SetMouseButton(0, true);
        RunFrames(1);
        Input::SetMouseButton(0, false);
        RunFrames(1);
    }
    static Engine::Vec2 CentreOf(const char* name) {
        const Engine::GameObject* go = Engine::Scene::Current().Find(name);
        EXPECT_NE(go, nullptr) << name;
        const Engine::Rect r = go->GetComponent<Engine::UIRect>()->ScreenRect();
        return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }
    static bool Shown(const char* name) {
        const Engine::GameObject* go = Engine::Scene::Current().Find(name);
        return go && go->activeInHierarchy();
    }

    std::unique_ptr<Engine::Backend> screen_;
};

TEST_F(MatchPauseTest, EveryWayInHoldsTheMatchStillAndEveryWayOutGoesOn) {
    struct Way {
        const char* name;
        std::function<void()> act;
    };
    const std::vector<Way> ins = {
        {"Escape", [] { Press(Key::Escape); }},
        {"a game pad's Start", [] { PressPad(Engine::PadButton::Start); }},
        {"the HUD's pause button", [] { ClickAt(CentreOf("PauseButton")); }},
        {"the window going to the background",
         [] {
             Input::NoteFocusLost();
             RunFrames(1);
         }},
    };
    const std::vector<Way> outs = {
        {"Space", [] { Press(Key::Space); }},
        {"Escape again", [] { Press(Key::Escape); }},
        {"the pad's Start again", [] { PressPad(Engine::PadButton::Start); }},
        {"the pad's B", [] { PressPad(Engine::PadButton::B); }},
        {"Resume", [] { ClickAt(CentreOf("ResumeButton")); }},
        {"a click beside the card",
         [] {
             ClickAt({40.0f, 600.0f});
         }},
    };
    for (const Way& in : ins) {
        for (const Way& out : outs) {
            SCOPED_TRACE(std::string(in.name) + ", then " + out.name);
            PauseController& pause = RunningMatch();
            in.act();
            ASSERT_TRUE(pause.IsPaused());
            EXPECT_TRUE(Shown("PausePanel"));
            EXPECT_FALSE(Shown("PauseButton"));
            EXPECT_TRUE(Engine::AudioMixer::Paused());
            EXPECT_EQ(Engine::Time::timeScale, 0.0f);

            const nlohmann::json held = MatchState();
            // The boost held down (a long press on the card) changes nothing either.
            Input::SetMousePosition(CentreOf("PauseHint"));
            Input::SetMouseButton(0, true);
            RunFrames(120);
            Input::SetMouseButton(0, false);
            RunFrames(1);
            EXPECT_TRUE(pause.IsPaused());
            EXPECT_TRUE(MatchState() == held) << "the match moved while paused";

            out.act();
            EXPECT_FALSE(pause.IsPaused());
            EXPECT_FALSE(Shown("PausePanel"));
            EXPECT_TRUE(Shown("PauseButton"));
            EXPECT_FALSE(Engine::AudioMixer::Paused());
            EXPECT_EQ(Engine::Time::timeScale, 1.0f);
            RunFrames(10);
            EXPECT_TRUE(MatchState()["snakes"] != held["snakes"]) << "the match is still held";
            ResetAll();
            SetUp();
        }
    }
}

TEST_F(MatchPauseTest, TheEndOfMatchSlowMotionComesBackAfterAPause) {
    PauseController& pause = RunningMatch();
    GC::state.remainingGameTime = 0.05f;
    for (int i = 0; i < 10 && Engine::Time::timeScale == 1.0f; ++i) RunFrames(1);
    ASSERT_FLOAT_EQ(Engine::Time::timeScale, 0.1f);  // the clock ran out: slow motion

    Input::NoteFocusLost();
    RunFrames(1);
    ASSERT_TRUE(pause.IsPaused());
    RunFrames(600);  // far longer than the slow motion lasts
    EXPECT_FALSE(PanelShown());
    pause.Resume();
    EXPECT_FLOAT_EQ(Engine::Time::timeScale, 0.1f);
    for (int i = 0; i < 600 && !PanelShown(); ++i) RunFrames(1);
    EXPECT_TRUE(PanelShown());
    EXPECT_FLOAT_EQ(Engine::Time::timeScale, 1.0f);

    // With the game-over card up there is nothing to pause (Escape there goes to the menu).
    PressPad(Engine::PadButton::Start);
    EXPECT_FALSE(pause.IsPaused());
    EXPECT_FALSE(Engine::Time::paused);
}

TEST_F(MatchPauseTest, LeavingFromThePauseLeavesNothingHeld) {
    for (const char* button : {"PauseRestartButton", "PauseMenuButton"}) {
        SCOPED_TRACE(button);
        RunningMatch();
        Press(Key::Escape);
        ClickAt(CentreOf(button));
        RunFrames(2);
        EXPECT_FALSE(Engine::Time::paused);
        EXPECT_FALSE(Engine::AudioMixer::Paused());
        EXPECT_EQ(Engine::Time::timeScale, 1.0f);
        ResetAll();
        SetUp();
    }
}

// The card's hint names what the device has: a phone has no Space key and no mouse.
TEST_F(MatchPauseTest, ThePauseHintSaysWhatTheDeviceHas) {
    for (const bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "touch" : "mouse and keyboard");
        Input::isMobilePlatform = touch;
        RunningMatch();
        Press(Key::Escape);
        const auto* hint =
            Engine::Scene::Current().Find("PauseHint")->GetComponent<Engine::UIText>();
        EXPECT_EQ(hint->text,
                  touch ? "A tap beside the card carries on" : "Space or a click carries on");
        ResetAll();
        SetUp();
    }
    Input::isMobilePlatform = false;
}

// The game-over card takes the keyboard at once: Enter plays again, Escape goes to the menu.
TEST_F(MatchPauseTest, TheGameOverCardAnswersEnterAndEscapeWithoutATab) {
    struct Case {
        Key key;
        const char* scene;
    };
    for (const Case& c : {Case{Key::Return, "Game"}, Case{Key::Escape, "Menu"}}) {
        SCOPED_TRACE(c.scene);
        RunningMatch();
        GC::state.remainingGameTime = 0.05f;
        for (int i = 0; i < 900 && !PanelShown(); ++i) RunFrames(1);
        ASSERT_TRUE(PanelShown());
        RunFrames(60);  // the card has popped in
        const GameController* before = GameController::instance.Get();
        Press(c.key);
        RunFrames(2);
        EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), c.scene);
        if (std::string(c.scene) == "Game") {
            EXPECT_NE(GameController::instance.Get(), before) << "a fresh arena";
        }
        ResetAll();
        SetUp();
    }
}

}  // namespace
}  // namespace Coilrush::Testing
