/*
 * Follows player steering from input to movement. The first tests check the turning arithmetic and
 * how the control type selects the boost inputs and the steering target. The rest run a player
 * snake in a started match and check turning, the cost and sounds of boosting, forward speed,
 * standing still outside the match and the development growth key. Input and game state are shared
 * statics, so a key or flag stays set until a test changes it, and expected values often depend on
 * the exact number of frames run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/art/EffectArt.h"
#include "game/art/Sounds.h"
#include "game/boosters/BoostersController.h"
#include "game/input/PlayerInput.h"
#include "game/snakes/PlayerController.h"
#include "platform/math/MathUtil.h"
#include "platform/time/Time.h"
#include "tests/snakes/PlayerTestScene.h"

namespace Coilrush::Testing {
namespace {

using Engine::Key;
using Engine::Vec3;

// The difference between target and current is brought into the range above -180 up to 180,
// multiplied by t and added to current. The result is not wrapped: from 350 to 10 the difference
// is 20, giving 370. From 725 to 0 the difference of -725 becomes -5 after two full turns, giving
// 720.
TEST(TurnRuleTest, TakesTheShorterWayAtTheGivenShare) {
    struct Case {
        const char* name;
        float current, target, t, expected;
    };
    const std::vector<Case> cases = {
        {"190 is made as -170", 0.0f, 190.0f, 1.0f, -170.0f},
        {"a twentieth of 90", 0.0f, 90.0f, 0.05f, 4.5f},
        {"forward across 360", 350.0f, 10.0f, 1.0f, 370.0f},
        {"back across 0", 10.0f, 350.0f, 1.0f, -10.0f},
        {"opposite turns positive", 0.0f, 180.0f, 1.0f, 180.0f},
        {"wound-up heading", 725.0f, 0.0f, 1.0f, 720.0f},
        {"no share, no turn", 30.0f, 100.0f, 0.0f, 30.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(TurnStep(c.current, c.target, c.t), c.expected, 1e-3f);
    }
    struct Heading {
        Vec3 dir;
        float degrees;
    };
    // Degrees are counted from +x toward +y. With no x or y part there is no direction, and the
    // heading is 0 rather than an undefined value.
    for (const Heading h :
         {Heading{{1, 0, 0}, 0.0f}, Heading{{0, 1, 0}, 90.0f}, Heading{{-1, 0, 0}, 180.0f},
          Heading{{0, 0, 0}, 0.0f}, Heading{{0, 0, 5}, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << h.dir.x << "," << h.dir.y << "," << h.dir.z);
        EXPECT_NEAR(HeadingOf(h.dir), h.degrees, 1e-4f);
    }
}

TEST(PlayerInputTest, BoostControlsDependOnTheControlType) {
    struct Case {
        const char* name;
        int ctrlType;
        bool space, button, leftMouse;
        bool boost;
    };
    // Space and the on-screen button boost under each control type tested; the left mouse button
    // does so only under type 1.
    const std::vector<Case> cases = {
        {"mouse: nothing held", 1, false, false, false, false},
        {"mouse: space", 1, true, false, false, true},
        {"mouse: on-screen button", 1, false, true, false, true},
        {"mouse: left button", 1, false, false, true, true},
        {"touch: left button ignored", 0, false, false, true, false},
        {"touch: space", 0, true, false, false, true},
        {"touch: on-screen button", 0, false, true, false, true},
        {"unknown control: left button ignored", 2, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case held down, so each row stands alone.
        Engine::Input::Reset();
        Engine::Input::SetKey(Key::Space, c.space);
        Engine::Input::SetMouseButton(0, c.leftMouse);
        GameController::state.speedBoostButtonIsPressed = c.button;
        EXPECT_EQ(PlayerInput::WantsBoost(c.ctrlType), c.boost);
    }
    // There is no fixture here to restore the shared state, so the test does it for those that run
    // after it.
    GameController::state.speedBoostButtonIsPressed = false;
    Engine::Input::Reset();
}

class PlayerSteeringTest : public PlayerScene {
  protected:
    // The body is grown before the match is started, so on the first call in a test the snake does
    // not move while growing. On later calls the match is already running and the snake moves
    // during growth, which is why callers in a loop set position and heading again.
    PlayerController* StartedPlayer(int parts, Vec3 at = {}) {
        GameController::state.initialBodyParts = parts;
        PlayerController* p = SpawnPlayer(at);
        GrowTo(*p, parts);
        StartMatch();
        return p;
    }
    static bool LoopPlaying() { return SfxPlayer::instance->loopedAso->isPlaying(); }
    static bool GlowShown(const Snake& s) { return s.headGlow.Get()->activeSelf(); }
    // Turns a world point into mouse coordinates through the main camera, so tests can state where
    // the pointer is in the arena. It needs the camera that PlayerScene adds.
    static void PointAt(Vec3 world) {
        const Vec3 screen = Engine::Camera::main()->WorldToScreenPoint(world);
        Engine::Input::SetMousePosition({screen.x, screen.y});
    }
};

// The mouse position halfway from the centre to the right and upper edges gives half of the
// visible extent, about (8.89, 5). Screen y counts downward, so 180 is above the centre. Type 0
// takes x and y from the helper, and an unknown type gives the zero point.
TEST_F(PlayerSteeringTest, SteeringTargetFollowsTheControlType) {
    Engine::GameObject* helper = Engine::Scene::Current().CreateObject("JoystickHelper");
    helper->tag = "JoystickPositionController";
    helper->transform.localPosition = {3.0f, 4.0f, 0.0f};
    Engine::Input::SetMousePosition({960.0f, 180.0f});  // right of and above the centre

    struct Case {
        int ctrlType;
        Vec3 target;
    };
    // The camera sits at (0, 0, -10) and sees 10 units up and 10 x 16/9 across.
    for (const Case c : {Case{1, {10.0f * 16.0f / 9.0f * 0.5f, 5.0f, 0.0f}},
                         Case{0, {3.0f, 4.0f, 10.0f}}, Case{7, {0.0f, 0.0f, 0.0f}}}) {
        SCOPED_TRACE(c.ctrlType);
        const Vec3 t = PlayerInput::SteeringTarget(c.ctrlType, helper);
        EXPECT_NEAR(t.x, c.target.x, 1e-4f);
        EXPECT_NEAR(t.y, c.target.y, 1e-4f);
        EXPECT_NEAR(t.z, c.target.z, 1e-4f);
    }
}

// One frame covers a twentieth of the remaining angle: from 90 toward 0 the heading becomes 85.5,
// and toward 190 it becomes -8.5, as the short way is -170.
TEST_F(PlayerSteeringTest, HeadTurnsAShareOfTheWayTowardThePointer) {
    GameController::state.controlType = 1;
    struct Case {
        const char* name;
        float heading;
        Vec3 pointer;  // world point under the mouse
        float after;   // heading after one frame
    };
    const std::vector<Case> cases = {
        // the direction is zero, so the target angle is 0: the head turns toward +x
        {"pointer on the snake", 90.0f, {0.0f, 0.0f, 0.0f}, 90.0f - 0.05f * 90.0f},
        {"190 degrees round goes the short way",
         0.0f,
         {5.0f * std::cos(190.0f * Engine::kDeg2Rad), 5.0f * std::sin(190.0f * Engine::kDeg2Rad),
          0},
         -0.05f * 170.0f},
        {"straight ahead stays", 45.0f, {4.0f, 4.0f, 0.0f}, 45.0f},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerController* p = StartedPlayer(5);
        // From the second case on the match was running while the body grew, so the snake has
        // moved and turned; both are put back before the measured frame.
        p->transform().SetPosition({});
        p->transform().SetRotationZ(c.heading);
        PointAt(c.pointer);
        RunFrames(1);
        EXPECT_NEAR(p->transform().rotationZ(), c.after, 1e-3f);
        Engine::Destroy(&p->gameObject());
        // The holder of the body parts gets its own destroy call. The frame that follows lets both
        // go before the next player spawns in the same place.
        Engine::Destroy(p->bodyPartsHolder.Get());
        RunFrames(1);
        ++n;
    }
    EXPECT_EQ(n, 3);
}

// Boosting needs at least four parts, and every hundredth boosted frame takes one away. Starting
// with four, the first payment therefore ends the boost on the next frame.
TEST_F(PlayerSteeringTest, BoostCostsAPartEveryHundredFramesAndStopsAtTheMinimum) {
    PlayerController* p = StartedPlayer(4);
    GameController::state.controlType = 1;
    Engine::Input::SetKey(Key::Space, true);

    RunFrames(1);
    EXPECT_TRUE(p->boosting());
    EXPECT_FLOAT_EQ(p->moveSpeedBoost, 2.0f);
    EXPECT_FLOAT_EQ(p->rotationSpeedBoostPenalty, 0.6f);
    EXPECT_FLOAT_EQ(p->bodypartsFollowDelay, 0.08f);
    EXPECT_TRUE(GlowShown(*p));
    EXPECT_TRUE(LoopPlaying());
    // A start asks for two sounds, the loop before the short start sound. The log is not cleared
    // in this test, so later checks see these entries again.
    EXPECT_EQ(SfxPlayer::requestLog,
              (SoundLog{{SfxID::kBoostLoop, 0.5f}, {SfxID::kBoostStart, 0.15f}}));

    // With the frame above this makes 99 boosted frames, one short of the price.
    RunFrames(98);
    EXPECT_EQ(p->GetBodypartsCount(), 4);
    RunFrames(1);  // the 100th boosted frame
    EXPECT_EQ(p->GetBodypartsCount(), 3);
    // The counter starts again at 0 after a payment, so the next part costs another full hundred
    // frames.
    EXPECT_EQ(p->bodyReduceCounter, 0);

    RunFrames(1);  // three parts: no boost, though Space is still held
    EXPECT_FALSE(p->boosting());
    EXPECT_FLOAT_EQ(p->moveSpeedBoost, 1.0f);
    EXPECT_FLOAT_EQ(p->rotationSpeedBoostPenalty, 1.0f);
    EXPECT_FLOAT_EQ(p->bodypartsFollowDelay, 0.12f);
    EXPECT_FALSE(GlowShown(*p));
    EXPECT_FALSE(LoopPlaying());
    EXPECT_EQ(p->GetBodypartsCount(), 3);

    // Adds a part directly, without food, so that neither the food counter nor an eating sound
    // disturbs the checks.
    p->AddBodypartMain();
    RunFrames(1);  // a fourth part again: the next boost start sounds again
    EXPECT_TRUE(p->boosting());
    EXPECT_EQ(SfxPlayer::requestLog, (SoundLog{{SfxID::kBoostLoop, 0.5f},
                                               {SfxID::kBoostStart, 0.15f},
                                               {SfxID::kBoostLoop, 0.5f},
                                               {SfxID::kBoostStart, 0.15f}}));
}

// Releasing Space pauses the count instead of resetting it: 60 frames, then 30 that do not count,
// then 39 make 99, and one more takes the part. Without this, short boosts would be free.
TEST_F(PlayerSteeringTest, BoostedFramesAddUpAcrossBoosts) {
    PlayerController* p = StartedPlayer(6);
    Engine::Input::SetKey(Key::Space, true);
    RunFrames(60);
    Engine::Input::SetKey(Key::Space, false);
    RunFrames(30);
    EXPECT_EQ(p->bodyReduceCounter, 60);
    Engine::Input::SetKey(Key::Space, true);
    RunFrames(39);
    EXPECT_EQ(p->GetBodypartsCount(), 6);
    RunFrames(1);
    EXPECT_EQ(p->GetBodypartsCount(), 5);
    EXPECT_EQ(SfxPlayer::requestLog, (SoundLog{{SfxID::kBoostLoop, 0.5f},
                                               {SfxID::kBoostStart, 0.15f},
                                               {SfxID::kBoostLoop, 0.5f},
                                               {SfxID::kBoostStart, 0.15f}}));
}

// The two inputs are joined into one wish to boost. Letting go of one while the other is held must
// not stop and restart the boost, which a second pair of sounds in the log would show.
TEST_F(PlayerSteeringTest, SpaceAndTheOnScreenButtonTogetherAreOneBoost) {
    PlayerController* p = StartedPlayer(8);
    GameController::state.controlType = 0;
    Engine::Input::SetKey(Key::Space, true);
    GameController::state.speedBoostButtonIsPressed = true;
    RunFrames(5);
    EXPECT_TRUE(p->boosting());
    Engine::Input::SetKey(Key::Space, false);
    RunFrames(5);
    EXPECT_TRUE(p->boosting());  // the button still holds it
    GameController::state.speedBoostButtonIsPressed = false;
    RunFrames(1);
    EXPECT_FALSE(p->boosting());
    EXPECT_EQ(SfxPlayer::requestLog,
              (SoundLog{{SfxID::kBoostLoop, 0.5f}, {SfxID::kBoostStart, 0.15f}}));
}

TEST_F(PlayerSteeringTest, ForwardSpeedIsBaseTimesBoostTimesExtraSpeed) {
    auto* boosters =
        Engine::Scene::Current().CreateObject("Boosters")->AddComponent<BoostersController>();
    // The base is 8 - 5 x 0.0015 = 7.9925. Boost multiplies it by 2 and extra speed by 1.5, so
    // both together give 7.9925 x 3 = 23.9775.
    struct Case {
        const char* name;
        bool boost, extraSpeed;
        float unitsPerSecond;  // 5 parts cost 0.0015 each: a base of 7.9925
    };
    const std::vector<Case> cases = {
        {"cruising", false, false, 7.9925f},
        {"boosting", true, false, 15.985f},
        {"cruising with extra speed", false, true, 11.98875f},
        {"boosting with extra speed", true, true, 23.9775f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Extra speed is not switched off again within the loop, so the rows without it have to
        // come first.
        if (c.extraSpeed) boosters->ActivateBoosterIngame(BoosterTypes::ExtraSpeed);
        PlayerController* p = StartedPlayer(5);
        p->transform().SetPosition({});
        p->transform().SetRotationZ(0.0f);
        for (int i = 0; i < 60; ++i) {
            // Steer is called directly, so the boost comes from the table and not from the keys.
            // The target moves along ten units ahead on +x, which keeps the heading at 0 and puts
            // the whole distance into x.
            p->Steer({p->transform().position() + Vec3{10.0f, 0.0f, 0.0f}, c.boost});
            Engine::Time::deltaTime = kFrame;
        }
        EXPECT_NEAR(p->transform().position().x, c.unitsPerSecond, 1e-3f);
        Engine::Destroy(&p->gameObject());
        Engine::Destroy(p->bodyPartsHolder.Get());
        RunFrames(1);
    }
}

TEST_F(PlayerSteeringTest, OutsideTheRunningMatchTheSnakeStandsStillAndIsSilent) {
    PlayerController* p = StartedPlayer(6);
    p->transform().SetPosition({1.0f, 2.0f, 0.0f});
    Engine::Input::SetKey(Key::Space, true);
    RunFrames(3);
    // Makes sure the boost loop was really running; otherwise the silence checked below would
    // prove nothing.
    ASSERT_TRUE(LoopPlaying());

    struct Case {
        const char* name;
        bool started, finished;
    };
    // The finished case comes first because it has to cut off a loop that is still playing. Space
    // stays held through both cases, so only the match flags can keep the snake still.
    for (const Case c : {Case{"finished", true, true}, Case{"not started", false, false}}) {
        SCOPED_TRACE(c.name);
        GameController::state.isGameStarted = c.started;
        GameController::state.isGameFinished = c.finished;
        const Vec3 before = p->transform().position();
        RunFrames(10);
        EXPECT_EQ(p->transform().position(), before);
        EXPECT_FALSE(LoopPlaying());
        EXPECT_EQ(p->GetBodypartsCount(), 6);
    }
}

// While Return is held, each frame counts as one item eaten, but only with the development flag
// set. The third frame completes a portion and the part is there by the next one, with no eating
// sound or effect.
TEST_F(PlayerSteeringTest, ReturnGrowsTheSnakeOnlyInDevelopment) {
    PlayerController* p = StartedPlayer(5);
    Engine::Input::SetKey(Key::Return, true);
    RunFrames(3);
    EXPECT_EQ(p->currentFoodToBodypartCounter, 0);

    DevMode::enabled = true;
    RunFrames(3);  // the third frame completes a portion
    EXPECT_EQ(p->currentFoodToBodypartCounter, 3);
    RunFrames(1);
    EXPECT_EQ(p->GetBodypartsCount(), 6);
    EXPECT_TRUE(SfxPlayer::requestLog.empty());
    EXPECT_TRUE(EffectIDs().empty());
}

}  // namespace
}  // namespace Coilrush::Testing
