// The player's snake steered without the pointer, through the engine's input layer: the
// turning keys of mouse play (when the player chose them) and a game pad's left stick, A and
// right trigger.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "game/input/PlayerInput.h"
#include "game/match/GameController.h"
#include "game/progression/PreferenceStore.h"
#include "platform/input/Input.h"
#include "tests/snakes/PlayerTestScene.h"

namespace Coilrush::Testing {
namespace {

using Engine::Input;
using Engine::Key;
using Engine::PadAxis;
using Engine::PadButton;

class PadAndKeys : public PlayerScene {
  protected:
    // A running mouse-play match with the player's snake heading +x from the origin and the
    // pointer resting straight below it.
    PlayerController* Start(bool turnKeys) {
        PreferenceStore::Instance().SetInt("MouseSteering", turnKeys ? 1 : 0);
        GameController::state.controlType = 1;
        PlayerController* p = SpawnPlayer();
        Input::SetMousePosition({640.0f, 700.0f});
        RunFrames(2);
        GameController::state.isGameStarted = true;
        return p;
    }
    static float Heading(const PlayerController& p) {
        float deg = std::fmod(p.transform().rotationZ(), 360.0f);
        if (deg > 180.0f) deg -= 360.0f;
        if (deg <= -180.0f) deg += 360.0f;
        return deg;
    }
};

TEST_F(PadAndKeys, TurningKeysTurnTheSnakeAndLeaveThePointerAlone) {
    struct Case {
        const char* name;
        bool turnKeys;
        Key hold;       // Unknown: none
        float heading;  // after half a second, degrees
        float tolerance;
    };
    // The head closes 5 % of a 90 degree turn each frame: 4.5 degrees, 135 in 30 frames.
    const Case kCases[] = {
        {"no key: straight on, whatever the pointer", true, Key::Unknown, 0.0f, 0.5f},
        {"left arrow turns left", true, Key::Left, 135.0f, 1.0f},
        {"A turns left", true, Key::A, 135.0f, 1.0f},
        {"right arrow turns right", true, Key::Right, -135.0f, 1.0f},
        {"D turns right", true, Key::D, -135.0f, 1.0f},
        {"with the pointer chosen the keys do nothing", false, Key::Left, -75.0f, 15.0f},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ResetAll();
        SetUp();
        PlayerController* p = Start(c.turnKeys);
        if (c.hold != Key::Unknown) Input::SetKey(c.hold, true);
        RunFrames(30);
        EXPECT_NEAR(Heading(*p), c.heading, c.tolerance);
    }
}

TEST_F(PadAndKeys, TheLeftStickSteersUntilThePointerMovesAndAOrTheTriggerBoosts) {
    PlayerController* p = Start(false);
    while (p->GetBodypartsCount() < 10) p->AddBodypartMain();  // long enough to boost
    Input::SetPadCount(1);
    // Stick up (pads report y down): the snake turns to +y and holds it after the stick rests.
    Input::SetPadAxis(PadAxis::LeftY, -1.0f);
    RunFrames(90);
    EXPECT_NEAR(Heading(*p), 90.0f, 2.0f);
    Input::SetPadAxis(PadAxis::LeftY, -0.1f);  // inside the dead zone: as if let go
    RunFrames(30);
    EXPECT_NEAR(Heading(*p), 90.0f, 2.0f);

    struct Boost {
        const char* name;
        std::function<void()> act;
        bool boosting;
    };
    const Boost kBoosts[] = {
        {"A", [] { Input::SetPadButton(PadButton::A, true); }, true},
        {"A let go", [] { Input::SetPadButton(PadButton::A, false); }, false},
        {"the trigger most of the way", [] { Input::SetPadAxis(PadAxis::RightTrigger, 0.8f); },
         true},
        {"the trigger touched", [] { Input::SetPadAxis(PadAxis::RightTrigger, 0.3f); }, false},
        {"a pad pulled out lets go",
         [] {
             Input::SetPadButton(PadButton::A, true);
             Input::SetPadCount(0);
         },
         false},
    };
    for (const Boost& b : kBoosts) {
        SCOPED_TRACE(b.name);
        b.act();
        RunFrames(1);
        EXPECT_EQ(p->boosting(), b.boosting);
    }

    // The mouse moves: the pointer (below the head) steers again.
    Input::SetMousePosition({640.0f, 710.0f});
    RunFrames(120);
    EXPECT_NEAR(Heading(*p), -90.0f, 25.0f);
}

TEST_F(PadAndKeys, EscapeOrStartAskForThePause) {
    struct Case {
        const char* name;
        std::function<void()> press;
        bool asked;
    };
    const Case kCases[] = {
        {"nothing", [] {}, false},
        {"Escape", [] { Input::SetKey(Key::Escape, true); }, true},
        {"the pad's Start", [] { Input::SetPadButton(PadButton::Start, true); }, true},
        {"the pad's B backs out of panels only", [] { Input::SetPadButton(PadButton::B, true); },
         false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Input::Reset();
        Input::SetPadCount(1);
        Input::BeginFrame();
        c.press();
        EXPECT_EQ(PlayerInput::PauseRequested(), c.asked);
        Input::BeginFrame();
        EXPECT_FALSE(PlayerInput::PauseRequested()) << "only in the frame it went down";
    }
}

}  // namespace
}  // namespace Coilrush::Testing
