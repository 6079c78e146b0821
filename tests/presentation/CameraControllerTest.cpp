#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/presentation/CameraController.h"
#include "platform/input/Input.h"
#include "platform/math/MathUtil.h"
#include "platform/time/Time.h"
#include "tests/presentation/PresentationScene.h"
#include "tests/snakes/PlayerTestScene.h"

namespace Coilrush::Testing {
namespace {

using GC = GameController;
constexpr float kBaseFov = 11.0f;

class CameraControllerTest : public PresentationScene {
  protected:
    // A running match with the player at the origin.
    Snake* StartMatch(int initialBodyParts, int playerParts) {
        GC::state.initialBodyParts = initialBodyParts;
        GC::state.isGameStarted = true;
        GC::state.isGameFinished = false;
        Snake* player = AddPlayer({0.0f, 0.0f, 0.0f}, playerParts);
        BuildRig(kBaseFov);
        return player;
    }
    Engine::Vec3 RigPosition() const { return controller->transform().position(); }
};

struct WideningCase {
    const char* name;
    int initialBodyParts;
    int playerParts;
    float widening;  // world units added to the base view
};

TEST_F(CameraControllerTest, ViewWidensWithThePlayersSizeAboveTheStartingSize) {
    const WideningCase cases[] = {
        {"normal match, 80 parts", 5, 80, 1.0f},
        {"normal match, 755 above the start", 5, 760, 10.0f},
        {"normal match, far past the cap", 5, 4000, 10.0f},
        {"normal match, boosted down to 4", 5, 4, 0.0f},
        {"normal match, fresh snake", 5, 5, 0.0f},
        {"big start, fresh snake of 100", 100, 100, 0.0f},
        {"big start, grown to 175", 100, 175, 1.0f},
    };
    for (const WideningCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAll();
        StartMatch(c.initialBodyParts, c.playerParts);
        RunFrames(1);
        EXPECT_NEAR(camera->orthographicSize, kBaseFov + c.widening, 1e-4f);
        EXPECT_NEAR(controller->AdditionalFov(), c.widening, 1e-4f);
    }
}

// The view reaches as far along the screen's shorter side on every screen, and every zoom rule
// (size, unzoom, the end-of-match fade) widens that reach: a phone held upright sees as far to
// either side of its head as a wide screen sees above and below.
TEST_F(CameraControllerTest, ShorterSideReachesTheSameDistanceOnEveryScreen) {
    struct Screen {
        int width, height;
    };
    const Screen screens[] = {{1280, 720}, {390, 844}, {844, 390},
                              {360, 640},  {720, 720}, {1080, 2400}};
    for (const Screen& s : screens) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        ResetAll();
        const auto screen = MakeScreen(s.width, s.height);
        Snake* player = StartMatch(5, 5);
        const auto shorterHalf = [this] {
            const Engine::Vec2 half = camera->HalfExtents();
            return std::min(half.x, half.y);
        };
        RunFrames(1);
        EXPECT_NEAR(shorterHalf(), kBaseFov, 1e-3f);
        const Engine::Vec2 half = camera->HalfExtents();
        EXPECT_NEAR(half.x / half.y, static_cast<float>(s.width) / static_cast<float>(s.height),
                    1e-4f)
            << "the picture is not stretched";

        player->totalBodyParts = 80;  // 1 unit for the size
        controller->StartUnzoom();    // 6 more once it has run its 2 s
        RunFrames(130);
        EXPECT_NEAR(shorterHalf(), kBaseFov + 1.0f + 6.0f, 1e-3f);

        GC::state.isGameFinished = true;
        controller->Fadeout(0.0f);
        EXPECT_NEAR(shorterHalf(), kBaseFov + 1.0f + 6.0f + 3.5f, 1e-3f);
    }
}

TEST_F(CameraControllerTest, ViewFollowsGrowthAtOnceButOnlyWhileTheMatchRuns) {
    Snake* player = StartMatch(5, 5);
    RunFrames(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, kBaseFov);

    player->totalBodyParts = 155;  // 2 units of widening, shown in the very next frame
    RunFrames(1);
    EXPECT_NEAR(camera->orthographicSize, kBaseFov + 2.0f, 1e-4f);

    // After the end the view keeps the last running frame's size, whatever the snake does.
    GC::state.isGameFinished = true;
    player->totalBodyParts = 500;
    RunFrames(5);
    EXPECT_NEAR(camera->orthographicSize, kBaseFov + 2.0f, 1e-4f);
}

TEST_F(CameraControllerTest, UnzoomReachesSixInTwoSecondsAndComesBack) {
    StartMatch(5, 80);  // 1 unit of size widening under the unzoom
    RunFrames(1);
    controller->StartUnzoom();

    RunFrames(59);  // 1 s of steps, the first one at the start
    EXPECT_NEAR(CameraController::currentUnzoomValue, 3.0f, 0.02f);  // smoothstep's middle
    RunFrames(60);
    EXPECT_NEAR(CameraController::currentUnzoomValue, 6.0f, 1e-3f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(CameraController::currentUnzoomValue, 6.0f);
    EXPECT_NEAR(camera->orthographicSize, kBaseFov + 1.0f + 6.0f, 1e-4f);

    controller->EndUnzoom();
    RunFrames(121);
    EXPECT_FLOAT_EQ(CameraController::currentUnzoomValue, 0.0f);
    EXPECT_NEAR(camera->orthographicSize, kBaseFov + 1.0f, 1e-4f);
}

TEST_F(CameraControllerTest, UnzoomValueStartsAtZeroInEveryNewArena) {
    CameraController::currentUnzoomValue = 6.0f;  // left over from the last match
    StartMatch(5, 5);
    EXPECT_FLOAT_EQ(CameraController::currentUnzoomValue, 0.0f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, kBaseFov);
}

TEST_F(CameraControllerTest, FollowSmoothlyApproachesTheHeadWithoutOvershoot) {
    GC::state.isGameStarted = true;
    AddPlayer({10.0f, -4.0f, 0.0f}, 5);
    BuildRig(kBaseFov);

    // 0.3 s of a critically damped follow with that smoothing time leaves (1 + 2) e^-2 of the
    // way still to go.
    RunFrames(18);
    const float remaining = 3.0f * std::exp(-2.0f);
    EXPECT_NEAR(RigPosition().x, 10.0f * (1.0f - remaining), 0.3f);
    EXPECT_NEAR(RigPosition().y, -4.0f * (1.0f - remaining), 0.12f);

    float lastX = RigPosition().x;
    for (int i = 0; i < 180; ++i) {
        RunFrames(1);
        ASSERT_GE(RigPosition().x, lastX);
        ASSERT_LE(RigPosition().x, 10.0f);
        lastX = RigPosition().x;
    }
    EXPECT_NEAR(RigPosition().x, 10.0f, 0.01f);
    EXPECT_NEAR(RigPosition().y, -4.0f, 0.01f);
    EXPECT_FLOAT_EQ(camObject->transform.position().z, -10.0f);  // depth is left alone
}

TEST_F(CameraControllerTest, ViewStaysWhereItWasOnceThePlayerIsGone) {
    GC::state.isGameStarted = true;
    Snake* player = AddPlayer({6.0f, 6.0f, 0.0f}, 5);
    BuildRig(kBaseFov);
    RunFrames(20);
    Engine::Destroy(&player->gameObject());
    RunFrames(1);  // removal happens at the end of this frame
    const Engine::Vec3 before = RigPosition();
    RunFrames(30);
    EXPECT_EQ(RigPosition(), before);
}

TEST_F(CameraControllerTest, NoPlayerBeforeTheFirstFrameMeansNoFollowAtAll) {
    GC::state.isGameStarted = true;
    BuildRig(kBaseFov);
    RunFrames(1);
    AddPlayer({8.0f, 0.0f, 0.0f}, 5);  // too late: the target is looked up once
    RunFrames(60);
    EXPECT_EQ(RigPosition(), (Engine::Vec3{0.0f, 0.0f, 0.0f}));
}

// The arena makes its camera before the player's snake, and the snake moves in the late frame:
// the camera must still aim at where the head is at the end of this frame, not the last one.
class CameraFollowsThisFrameTest : public PlayerScene {};

TEST_F(CameraFollowsThisFrameTest, EachFrameAimsAtTheHeadAsItIsAfterMoving) {
    auto* follow = Engine::Camera::main()->gameObject().AddComponent<CameraController>();
    GameController::state.initialBodyParts = 5;
    PlayerController* player = SpawnPlayer();
    GameController::state.isGameStarted = true;
    GameController::state.controlType = 1;
    Engine::Input::SetMousePosition({1280.0f, 0.0f});  // far off to one side: it moves and turns

    Engine::Vec3 expected = follow->transform().position();
    float velX = 0.0f, velY = 0.0f;
    for (int frame = 0; frame < 90; ++frame) {
        SCOPED_TRACE(frame);
        RunFrames(1);
        const Engine::Vec3 head = player->transform().position();
        const float dt = Engine::Time::deltaTime;
        expected.x = Engine::SmoothDamp(expected.x, head.x, velX, 0.3f, dt);
        expected.y = Engine::SmoothDamp(expected.y, head.y, velY, 0.3f, dt);
        ASSERT_NEAR(follow->transform().position().x, expected.x, 1e-4f);
        ASSERT_NEAR(follow->transform().position().y, expected.y, 1e-4f);
    }
    EXPECT_GT(player->transform().position().Length(), 3.0f);  // the head really travelled
}

// The end-of-match widening, seen after the match has finished.
class FadeoutTest : public CameraControllerTest {
  protected:
    void SetUp() override {
        CameraControllerTest::SetUp();
        GC::state.isGameStarted = true;
        GC::state.isGameFinished = true;
        BuildRig(7.0f);
    }
};

TEST_F(FadeoutTest, WidensByThreeAndAHalfLinearlyOverItsTime) {
    RunFrames(1);
    controller->Fadeout(3.0f);
    RunFrames(89);  // 1.5 s of steps
    EXPECT_NEAR(camera->orthographicSize, 8.75f, 0.01f);
    RunFrames(90);
    EXPECT_NEAR(camera->orthographicSize, 10.5f, 1e-3f);
    RunFrames(60);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 10.5f);
}

TEST_F(FadeoutTest, NoTimeReachesTheEndSizeInTheFirstStep) {
    // Straight after the scene starts, even the frame time is still zero.
    controller->Fadeout(0.0f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 10.5f);
    RunFrames(10);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 10.5f);
}

TEST_F(FadeoutTest, NegativeTimeIsTakenAsNoTimeWithAWarning) {
    controller->Fadeout(-1.0f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 10.5f);
    ASSERT_FALSE(Engine::Log::Lines().empty());
    EXPECT_EQ(Engine::Log::Lines().back().level, Engine::LogLevel::Warning);
}

}  // namespace
}  // namespace Coilrush::Testing
