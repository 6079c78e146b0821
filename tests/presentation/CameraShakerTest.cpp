/*
 * Checks how a shake moves the camera about its rest position and brings it back. The fixture
 * builds a camera rig and gives it one frame; the tests then ask for shakes and step frames at 60
 * a second, so 75 frames are 1.25 s. They compare the camera's local position with the shaker's
 * own running state and strength. A plain request is dropped while a shake runs, a forced one is
 * not.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/common/DevMode.h"
#include "game/presentation/CameraShaker.h"
#include "platform/input/Input.h"
#include "tests/presentation/PresentationScene.h"

namespace Coilrush::Testing {
namespace {

constexpr Engine::Vec3 kRest{0.0f, 0.0f, -10.0f};  // the camera's place below the rig

class CameraShakerTest : public PresentationScene {
  protected:
    void SetUp() override {
        PresentationScene::SetUp();
        BuildRig(11.0f);
        RunFrames(1);
    }
    void TearDown() override {
        // The switch is static and outlives the test, so it is put back here, even after a test
        // that stopped midway.
        DevMode::enabled = false;
        PresentationScene::TearDown();
    }
    Engine::Vec3 Local() const { return camObject->transform.localPosition; }
    // Largest x or y distance from the rest position over n frames.
    float LargestOffset(int frames) {
        float most = 0.0f;
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            most = std::max({most, std::fabs(Local().x - kRest.x), std::fabs(Local().y - kRest.y)});
        }
        return most;
    }
};

TEST(ShakeStrengthTest, FallsFromThePowerToARestAlongASmoothstep) {
    struct Case {
        float k, power, strength;
    };
    // The strength is power - (power - 0.01) * s, with s = 3k^2 - 2k^3. For k = 0.5, s is 0.5 and
    // 0.25 - 0.24 * 0.5 gives 0.13; for k = 0.25, s is 0.15625.
    const Case cases[] = {{0.0f, 0.25f, 0.25f},
                          {0.5f, 0.25f, 0.13f},
                          {1.0f, 0.25f, 0.01f},
                          {0.25f, 0.5f, 0.5f - 0.49f * 0.15625f}};
    for (const Case& c : cases)
        EXPECT_NEAR(ShakeStrength(c.k, c.power), c.strength, 1e-5f) << "k " << c.k;
}

TEST_F(CameraShakerTest, DeathShakeStaysWithinItsPowerAndReturnsHome) {
    shaker->PublicShake(1.2f, 0.25f);
    EXPECT_TRUE(shaker->IsShaking());
    const float early = LargestOffset(12);  // the first 0.2 s, near full strength
    EXPECT_GT(early, 0.05f);
    EXPECT_LE(early, 0.25f);
    const float late = LargestOffset(55);
    EXPECT_LE(late, 0.25f);

    RunFrames(8);  // past 1.2 s
    EXPECT_FALSE(shaker->IsShaking());
    EXPECT_EQ(Local(), kRest);
    EXPECT_FLOAT_EQ(shaker->Strength(), 0.01f);
}

TEST_F(CameraShakerTest, ASecondRequestWhileShakingIsDropped) {
    shaker->PublicShake(1.2f, 0.25f);
    RunFrames(30);                     // a second death 0.5 s later
    shaker->PublicShake(1.2f, 0.25f);  // would run until 1.7 s
    RunFrames(45);                     // 1.25 s after the first
    EXPECT_FALSE(shaker->IsShaking());
    EXPECT_EQ(Local(), kRest);
    RunFrames(40);
    EXPECT_EQ(Local(), kRest);  // nothing started late
}

TEST_F(CameraShakerTest, ForcedShakeRunsEvenWhileAnotherDoes) {
    shaker->PublicShake(0.5f, 0.25f);
    RunFrames(10);
    shaker->ForceShake(1.0f, 0.25f);
    EXPECT_TRUE(shaker->IsShaking());
    // This reaches frame 40, and the first shake ends at 30. The forced one began at 10 and lasts
    // 60 frames, so it ends at 70, which the 75 frames run in total are past.
    RunFrames(30);  // past the first shake's end
    EXPECT_TRUE(shaker->IsShaking());
    EXPECT_GT(LargestOffset(10), 0.0f) << "the forced shake must still move the camera";
    RunFrames(25);
    // it comes to rest where the camera rested before either shake
    EXPECT_FALSE(shaker->IsShaking());
    EXPECT_EQ(Local(), kRest);
}

TEST_F(CameraShakerTest, DepthChangedDuringAShakeIsKept) {
    shaker->PublicShake(1.2f, 0.25f);
    RunFrames(10);
    camObject->transform.localPosition.z = -14.0f;
    RunFrames(20);
    EXPECT_FLOAT_EQ(Local().z, -14.0f);
    RunFrames(50);
    // After 80 frames, 1.33 s, the shake is over: x and y are back, and the depth set midway has
    // not been overwritten.
    EXPECT_EQ(Local(), (Engine::Vec3{kRest.x, kRest.y, -14.0f}));
}

TEST_F(CameraShakerTest, NoDurationReturnsAtOnce) {
    for (float duration : {0.0f, -1.0f}) {
        SCOPED_TRACE(duration);
        shaker->PublicShake(duration, 0.5f);
        EXPECT_FALSE(shaker->IsShaking());
        EXPECT_EQ(Local(), kRest);
    }
    // And the shaker is free for the next real shake.
    shaker->PublicShake(0.5f, 0.25f);
    EXPECT_TRUE(shaker->IsShaking());
}

TEST_F(CameraShakerTest, DevelopmentKeyShakesOnlyInDevelopmentRuns) {
    Engine::Input::SetKey(Engine::Key::S, true);
    RunFrames(1);
    EXPECT_FALSE(shaker->IsShaking());
    Engine::Input::SetKey(Engine::Key::S, false);
    // A frame with the key up makes the next press a new one.
    RunFrames(1);

    DevMode::enabled = true;
    Engine::Input::SetKey(Engine::Key::S, true);
    RunFrames(1);
    EXPECT_TRUE(shaker->IsShaking());
}

}  // namespace
}  // namespace Coilrush::Testing
