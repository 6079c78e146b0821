// Smooth-damp against the critically damped spring step, angle helpers and ping-pong.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/math/MathUtil.h"

namespace Engine {
namespace {

struct Step {
    float position, velocity;
};

TEST(SmoothDampTest, FollowsTheSpringStepByStep) {
    struct Case {
        const char* what;
        float current, target, velocity, smoothTime, dt;
        std::vector<Step> steps;  // position and velocity after each step
    };
    // The last two rows start fast enough to overshoot: from 0 at velocity 50, a 0.1 s step toward
    // 1 must end at position 1 with velocity 0, so that no leftover speed carries the next step
    // past the target.
    const std::vector<Case> cases = {
        {"camera follow from rest",
         0,
         10,
         0,
         0.3f,
         1.0f / 60,
         {{0.0559201f, 6.629387f},
          {0.2104122f, 11.86617f},
          {0.4421529f, 15.92975f},
          {0.7332104f, 19.0088f},
          {1.068568f, 21.26531f}}},
        {"moving away first, then turning back",
         5,
         -3,
         2,
         0.12f,
         0.02f,
         {{4.672993f, -30.89582f},
          {3.889024f, -45.31052f},
          {2.933303f, -49.07612f},
          {1.9661f, -47.07009f}}},
        {"body part, 30 fps",
         2,
         2.5f,
         0,
         0.08f,
         1.0f / 30,
         {{2.10191f, 4.52375f}, {2.248535f, 3.929148f}, {2.356667f, 2.559525f}}},
        {"zero smoothing time is held at 0.0001 s",
         0,
         1,
         0,
         0.0f,
         1.0f / 60,
         {{0.9999618f, 0.7612634f}}},
        {"a step that would pass the target stops on it", 0, 1, 50, 0.3f, 0.1f, {{1, 0}}},
        {"the same from above", 1, 0, -50, 0.3f, 0.1f, {{0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        float x = c.current, v = c.velocity;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "step " << i + 1);
            // x and v both carry over, so each step starts from the computed result of the one
            // before, not from the table.
            x = SmoothDamp(x, c.target, v, c.smoothTime, c.dt);
            const Step& e = c.steps[i];
            // The tolerance is 1e-4 for values up to 1 and grows with larger ones: a velocity of
            // -49.07612 may be off by about 0.0049.
            EXPECT_NEAR(x, e.position, 1e-4f * std::max(1.0f, std::fabs(e.position)));
            EXPECT_NEAR(v, e.velocity, 1e-4f * std::max(1.0f, std::fabs(e.velocity)));
        }
    }
}

TEST(SmoothDampTest, NeverPassesTheTarget) {
    const float smoothTimes[] = {0.0f, 0.05f, 0.12f, 0.3f, 2.0f};
    const float steps[] = {1.0f / 240, 1.0f / 60, 0.1f, 0.5f};
    const float velocities[] = {-80.0f, -3.0f, 0.0f, 3.0f, 80.0f};
    for (float st : smoothTimes)
        for (float dt : steps)
            for (float v0 : velocities)
                for (float target : {-4.0f, 4.0f}) {
                    SCOPED_TRACE(testing::Message() << "time " << st << " dt " << dt << " v " << v0
                                                    << " target " << target);
                    float x = 0.0f, v = v0;
                    for (int i = 0; i < 200; ++i) {
                        x = SmoothDamp(x, target, v, st, dt);
                        // x starts at 0, between the two targets, so the target's sign tells which
                        // side x must stay on.
                        if (target > 0) {
                            ASSERT_LE(x, target);
                        } else {
                            ASSERT_GE(x, target);
                        }
                    }
                    // Ten smoothing times later the spring has settled.
                    if (200 * dt > 10 * st) {
                        // At dt 1/240 the 200 steps last only 0.83 s, so there just the smoothing
                        // times 0 and 0.05 are held to this.
                        EXPECT_NEAR(x, target, 1e-3f);
                    }
                }
}

TEST(AngleTest, DeltaAngleIsTheShortSignedTurn) {
    struct Case {
        float from, to, delta;
    };
    // Results lie in (-180, 180]: 0 to 190 is shorter backwards, -170, and an exact half turn
    // comes out as +180 whichever way it is asked. Whole turns drop out, so 0 to 540 is 180 too.
    const Case cases[] = {
        {0, 190, -170}, {190, 0, 170},  {10, 350, -20}, {350, 10, 20},  {0, 180, 180},
        {180, 0, 180},  {0, -180, 180}, {0, 540, 180},  {0, 720, 0},    {-720, 45, 45},
        {30, 30, 0},    {0, -190, 170}, {359, 1, 2},    {-90, 90, 180}, {45, -45, -90},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(DeltaAngle(c.from, c.to), c.delta, 1e-4f) << c.from << " -> " << c.to;
}

// Where an angle lies on the circle, in [0, 360).
float Wrapped(float deg) {
    // floor rounds down for negative angles as well: -10 becomes -10 + 360 = 350.
    return deg - 360.0f * std::floor(deg / 360.0f);
}

TEST(AngleTest, NlerpAngleTakesTheShortWayWithTClamped) {
    struct Case {
        float from, to, t, expected;  // expected on the circle, in [0, 360)
    };
    // The turn is not even in t. The values fit a blend of unit vectors at half the angle: 0 to 90
    // at 0.25 gives (0.75 + 0.25 cos 45, 0.25 sin 45) = (0.92678, 0.17678), whose direction,
    // 10.799 degrees, doubles to 21.598 rather than 22.5.
    const Case cases[] = {
        {350, 10, 0.5f, 0},
        {350, 10, 0.25f, 354.99046f},
        {10, 350, 0.75f, 354.99046f},
        {10, 350, 0.5f, 0},
        {0, 90, 0.5f, 45},
        {0, 90, 0.25f, 21.598161f},
        {170, -170, 0.5f, 180},
        {0, 120, 1.0f / 3, 38.21321f},
        {350, 10, 2.0f, 10},
        {350, 10, -1.0f, 350},
        {0, 0, 0.5f, 0},
        {720, 90, 1.0f, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " at " << c.t);
        const float r = NlerpAngle(c.from, c.to, c.t);
        EXPECT_NEAR(DeltaAngle(c.expected, Wrapped(r)), 0.0f, 1e-3f);
        // The result stays near where it came from, so a caller sees a continuous heading.
        EXPECT_LE(std::fabs(r - c.from), 180.0f + 1e-3f);
    }
    // 350 -> 10 sweeps through 0 and never round the long side.
    float last = 0.0f;
    for (int i = 0; i <= 20; ++i) {
        // Measured as a turn from 350, the sweep grows from 0 to 20 without a jump at the full
        // circle.
        const float swept = DeltaAngle(350.0f, NlerpAngle(350.0f, 10.0f, i / 20.0f));
        EXPECT_GE(swept, last - 1e-4f);
        EXPECT_LE(swept, 20.0f + 1e-4f);
        last = swept;
    }
    EXPECT_NEAR(last, 20.0f, 1e-3f);
}

TEST(PingPongTest, BouncesBetweenZeroAndLength) {
    struct Case {
        float t, length, expected;
    };
    // The value repeats every 2 * length and runs back down in the second half: 7.5 over 3 is 1.5
    // into its second period, and -1 over 2 falls at 3, on the way down, giving 1.
    const Case cases[] = {
        {0, 2, 0},         {1, 2, 1},         {2, 2, 2},       {3, 2, 1},
        {4, 2, 0},         {5, 2, 1},         {-1, 2, 1},      {2.5f, 1, 0.5f},
        {0.25f, 1, 0.25f}, {1.75f, 1, 0.25f}, {7.5f, 3, 1.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(PingPong(c.t, c.length), c.expected, 1e-5f) << c.t << " over " << c.length;
}

}  // namespace
}  // namespace Engine
