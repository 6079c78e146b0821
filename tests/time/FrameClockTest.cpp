// The frame clock: scaled and real time, and the fixed physics step of 0.02 s of game time.
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "tests/core/HookRecorder.h"

namespace Engine::Testing {
namespace {

class FrameClockTest : public EngineTest {
  protected:
    // Time::deltaTime is read inside both hooks because it holds the fixed step during FixedUpdate
    // and the scaled frame time during Update. The values go into sets, so a single element at the
    // end means no frame differed from the rest.
    void SetUp() override {
        EngineTest::SetUp();
        fixedSteps_ = 0;
        fixedDeltas_.clear();
        frameDeltas_.clear();
        HookRecorder* r = MakeRecorder("Clock");
        r->onFixedUpdate = [this](HookRecorder&) {
            ++fixedSteps_;
            fixedDeltas_.insert(Time::deltaTime);
        };
        r->onUpdate = [this](HookRecorder&) { frameDeltas_.insert(Time::deltaTime); };
    }

    int fixedSteps_ = 0;
    std::set<float> fixedDeltas_, frameDeltas_;
};

TEST_F(FrameClockTest, FixedStepsFollowGameTime) {
    struct Case {
        float timeScale;
        int frames;
        int steps;
    };
    // The step count is frames / 60 * scale / 0.02: 600 frames at scale 0.1 make 1 s of game time,
    // which is 50 steps.
    const Case cases[] = {
        {1.0f, 60, 50}, {1.0f, 600, 500}, {0.5f, 60, 25},
        {0.1f, 60, 5},  {0.1f, 600, 50},  {0.0f, 120, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "scale " << c.timeScale << ", " << c.frames << " frames");
        // Called by hand so that a case starts with a fresh clock, a new recorder and zeroed
        // counters.
        TearDown();
        SetUp();
        Time::timeScale = c.timeScale;
        RunFrames(c.frames);
        EXPECT_EQ(fixedSteps_, c.steps);
        EXPECT_NEAR(Time::time, c.frames * kFrame * c.timeScale, 1e-4);
        EXPECT_NEAR(Time::unscaledTime, c.frames * kFrame, 1e-4);
        EXPECT_EQ(Time::frameCount, static_cast<std::uint64_t>(c.frames));
        if (c.steps > 0) {
            EXPECT_EQ(fixedDeltas_, std::set<float>{0.02f});
        }
        EXPECT_EQ(frameDeltas_, std::set<float>{kFrame * c.timeScale});
    }
}

TEST_F(FrameClockTest, ALongStallRunsABoundedNumberOfSteps) {
    FrameLoop::RunFrame(1.0f);
    // One second holds 50 steps of 0.02 s, but a single frame runs no more than 8 of them.
    EXPECT_EQ(fixedSteps_, 8);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 1.0f);
    // The backlog is dropped, not carried into the next frames.
    fixedSteps_ = 0;
    RunFrames(6);
    // Six frames are 0.1 s, hence 5 steps; skipped steps carried over from the stall would raise
    // this count.
    EXPECT_EQ(fixedSteps_, 5);
}

TEST_F(FrameClockTest, NonsenseFrameTimesCountAsNoTime) {
    RunFrames(3);
    const double before = Time::time;
    for (float bad :
         {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
        FrameLoop::RunFrame(bad);
    EXPECT_EQ(Time::time, before);
    // Three ordinary frames and three bad ones: a bad frame is still counted, though it adds no
    // time.
    EXPECT_EQ(Time::frameCount, 6u);
    EXPECT_TRUE(Logged(LogLevel::Warning, "frame time"));
    RunFrames(60);
    EXPECT_NEAR(Time::time, before + 1.0, 1e-4);
}

}  // namespace
}  // namespace Engine::Testing
