/*
 * Checks how body parts trail a snake's head: part 0 follows the head and each later part the one
 * ahead of it, with a smoothing delay read from the snake. The chain tests build a snake with
 * SnakeWithParts, jump its head with MoveHead, run frames and read the parts back through Chain.
 * The last test takes the turning step alone and compares NlerpTurn with the engine's NlerpAngle,
 * because HalfTurn carries an angle and its w and z side by side and the two must not drift apart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/snakes/Snake.h"
#include "game/snakes/SnakeBody.h"
#include "platform/core/Random.h"
#include "platform/math/MathUtil.h"
#include "tests/snakes/SnakeTestScene.h"

namespace Coilrush {
namespace {

using Engine::GameObject;
using Engine::Vec3;

struct Pose {
    float x, y, rot;
};

class BodypartFollowTest : public HeadlessFrame {
  protected:
    Snake* SnakeWithParts(const std::string& name, int parts, Vec3 pos = {}) {
        Snake* s = Testing::AddBareSnake(name, pos);
        s->CreateSnake(s->gameObject(), false);
        for (int i = 0; i < parts; ++i) s->AddBodypartMain();
        return s;
    }
    static std::vector<Pose> Chain(const Snake& s) {
        std::vector<Pose> out;
        for (int i = 0; i < s.GetBodypartsCount(); ++i) {
            const Vec3 p = s.PartPosition(i);
            out.push_back({p.x, p.y, s.PartRotation(i)});
        }
        return out;
    }
    // The head is the snake's own transform, so this is a jump in one step that the parts then
    // have to catch up with.
    static void MoveHead(Snake& s, Vec3 pos, float rot) {
        s.transform().SetPosition(pos);
        s.transform().SetRotationZ(rot);
    }
};

TEST_F(BodypartFollowTest, ChainConvergesWithoutPassingItsTargets) {
    Snake* s = SnakeWithParts("Bot-1", 6);
    s->bodypartsFollowDelay = 0.12f;
    MoveHead(*s, {10.0f, -5.0f, 0.0f}, 90.0f);
    constexpr float kEps = 1e-4f;

    std::vector<Pose> before = Chain(*s);
    for (int frame = 0; frame < 240; ++frame) {
        RunFrames(1);
        const std::vector<Pose> now = Chain(*s);
        for (std::size_t i = 0; i < now.size(); ++i) {
            SCOPED_TRACE("frame " + std::to_string(frame) + " part " + std::to_string(i));
            // only ever toward the head's new place, never beyond the part ahead
            const Pose ahead = i == 0 ? Pose{10.0f, -5.0f, 90.0f} : now[i - 1];
            // The head went to x 10, y -5 and 90 degrees, so x and rotation may only grow and y
            // may only fall, which is why the y checks are turned round. The limit is where the
            // part ahead stands after this same frame.
            ASSERT_GE(now[i].x, before[i].x - kEps);
            ASSERT_LE(now[i].x, ahead.x + kEps);
            ASSERT_LE(now[i].y, before[i].y + kEps);
            ASSERT_GE(now[i].y, ahead.y - kEps);
            ASSERT_GE(now[i].rot, before[i].rot - kEps);
            ASSERT_LE(now[i].rot, ahead.rot + kEps);
        }
        // Each frame is measured against the one before it, so a part that swings back is caught
        // even if it settles later. After the loop this holds the final poses.
        before = now;
    }
    for (const Pose& p : before) {
        EXPECT_NEAR(p.x, 10.0f, 1e-3f);
        EXPECT_NEAR(p.y, -5.0f, 1e-3f);
        EXPECT_NEAR(p.rot, 90.0f, 1e-2f);
    }
    // depth order is untouched by following
    EXPECT_FLOAT_EQ(s->PartPosition(3).z, 0.0004f);
}

TEST_F(BodypartFollowTest, WithoutDelayTheWholeChainSnapsInOneFrame) {
    Snake* s = SnakeWithParts("Bot-1", 4);
    MoveHead(*s, {3.0f, 2.0f, 0.0f}, 0.0f);
    // One frame is enough for all four parts only if they are moved from the front back, each
    // reading the new place of the one ahead. Following old places would cost a frame per link.
    RunFrames(1);
    // the spring's shortest smoothing time leaves a trace of a thousandth behind
    for (const Pose& p : Chain(*s)) {
        EXPECT_NEAR(p.x, 3.0f, 2e-3f);
        EXPECT_NEAR(p.y, 2.0f, 2e-3f);
    }
}

TEST_F(BodypartFollowTest, DelayIsReadEveryFrame) {
    Snake* normal = SnakeWithParts("Bot-1", 1);
    Snake* boosting = SnakeWithParts("Bot-2", 1, {0.0f, 20.0f, 0.0f});
    normal->bodypartsFollowDelay = 0.12f;
    boosting->bodypartsFollowDelay = 0.08f;  // changed long after the part was made
    MoveHead(*normal, {10.0f, 0.0f, 0.0f}, 0.0f);
    MoveHead(*boosting, {10.0f, 20.0f, 0.0f}, 0.0f);
    RunFrames(1);
    // Both heads jumped 10 units along x, so the x values compare directly: the shorter delay must
    // already be ahead after a single frame.
    EXPECT_GT(Chain(*boosting)[0].x, Chain(*normal)[0].x + 0.1f);
}

TEST_F(BodypartFollowTest, AShortenedChainStillFollowsAndAGoneSnakeTakesItsParts) {
    Snake* s = SnakeWithParts("Bot-1", 4);
    s->bodypartsFollowDelay = 0.12f;
    MoveHead(*s, {10.0f, 0.0f, 0.0f}, 0.0f);
    RunFrames(3);  // parts are moving now

    s->RemoveBodypart();  // the tail goes
    s->RemoveBodypart();
    RunFrames(1);
    auto x = [&](int i) { return s->PartPosition(i).x; };
    // Parts leave from the tail, so indexes 0 and 1 still mean the same parts before and after the
    // removal.
    const float part0 = x(0), part1 = x(1);
    RunFrames(5);
    EXPECT_GT(x(0), part0);  // still follows the head
    EXPECT_GT(x(1), part1);  // and part 0

    // Taken while the snake still exists, since s must not be used once it is destroyed. The
    // reference can still be asked whether its object lives.
    const Engine::ObjectRef holder = s->bodyPartsHolder;
    Engine::Destroy(&s->gameObject());  // the parts are the snake's: they go with it
    RunFrames(1);
    EXPECT_FALSE(holder.Alive());
}

TEST_F(BodypartFollowTest, MovedHolderStillFollowsInWorldSpace) {
    Snake* s = SnakeWithParts("Bot-1", 3);
    GameObject* holder = s->bodyPartsHolder.Get();
    // The holder is the parts' parent. If the follow step worked in local coordinates, the parts
    // would end up shifted by these 50 units and turned by 30 degrees instead of on the head.
    holder->transform.localPosition = {50.0f, 0.0f, 0.0f};
    holder->transform.localRotationZ = 30.0f;
    s->bodypartsFollowDelay = 0.12f;
    MoveHead(*s, {-4.0f, 6.0f, 0.0f}, 45.0f);
    RunFrames(240);
    for (const Pose& p : Chain(*s)) {
        EXPECT_NEAR(p.x, -4.0f, 1e-3f);
        EXPECT_NEAR(p.y, 6.0f, 1e-3f);
        EXPECT_NEAR(p.rot, 45.0f, 1e-2f);
    }
}

// The follow step turns without the engine's trigonometry; it must land where the engine's
// rotation interpolation lands, frame after frame.
TEST(NlerpTurn, MatchesTheEnginesInterpolation) {
    struct Case {
        float from, to, t;
    };
    // 350 to 10 and back must take the short way through zero, 20 degrees and not 340. The 179
    // cases sit just short of the half circle, where the shorter side changes, and -720 is two
    // whole turns from zero.
    std::vector<Case> cases = {
        {0.0f, 90.0f, 1.0f / 6.0f}, {350.0f, 10.0f, 0.5f}, {10.0f, 350.0f, 0.5f},
        {-720.0f, 45.0f, 0.25f},    {0.0f, 179.0f, 0.3f},  {0.0f, -179.0f, 0.3f},
        {30.0f, 30.0f, 0.7f},       {0.0f, 100.0f, 0.0f},  {0.0f, 100.0f, 1.0f},
        {12.0f, 170.0f, 2.0f},  // t is clamped
    };
    // The fixed seed makes the 2000 extra cases the same on every run, so a failure can be
    // repeated.
    Engine::Random::Seed(9);
    for (int i = 0; i < 2000; ++i)
        cases.push_back({Engine::Random::Range(-400.0f, 400.0f),
                         Engine::Random::Range(-400.0f, 400.0f), Engine::Random::Value()});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to) + " by " +
                     std::to_string(c.t));
        const HalfTurn step =
            NlerpTurn(HalfTurn::FromDegrees(c.from), HalfTurn::FromDegrees(c.to), c.t);
        ASSERT_NEAR(step.degrees, Engine::NlerpAngle(c.from, c.to, c.t), 2e-3f);
        const HalfTurn again = HalfTurn::FromDegrees(step.degrees);
        // The dot product of two unit half-turns is 1 only if their signs agree too. At -1 they
        // would give the same heading, but w and z would no longer match those made from the
        // degrees.
        ASSERT_NEAR(step.w * again.w + step.z * again.z, 1.0f, 1e-5f);  // the same rotation
    }
    // a long chase keeps the angle and its half-turn together
    HalfTurn turn = HalfTurn::FromDegrees(0.0f);
    float engine = 0.0f;
    for (int frame = 0; frame < 36000; ++frame) {
        // The goal swings 200 degrees to either side, past the half circle, and 36000 steps let
        // rounding build up. Hence the wider tolerance at the end, 0.05 against 0.002 for a single
        // step.
        const float goal = 200.0f * std::sin(static_cast<float>(frame) * 0.01f);
        turn = NlerpTurn(turn, HalfTurn::FromDegrees(goal), 1.0f / 6.0f);
        engine = Engine::NlerpAngle(engine, goal, 1.0f / 6.0f);
    }
    EXPECT_NEAR(turn.degrees, engine, 0.05f);
}

}  // namespace
}  // namespace Coilrush
