// A hidden page stands the game still and gives the game's own time scale back when it returns;
// the first frame after the pause takes no time from it. The frames are the real loop's, the
// hide and show come in the middle of a run as the page's script sends them.
#include <gtest/gtest.h>

#include <vector>

#include "platform/app/MainLoop.h"
#include "platform/frame/FrameLoop.h"
#include "platform/time/Time.h"
#include "tests/support/HeadlessFrame.h"

namespace {

class PageHiddenTest : public HeadlessFrame {
  protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override {
        Engine::MainLoop::SetPageHidden(false);
        ResetAll();
    }
};

TEST_F(PageHiddenTest, StandsStillWhileHiddenAndResumesAtTheGamesOwnScale) {
    // A match that ran out of time plays its end in slow motion; a pause must not undo that.
    Engine::Time::timeScale = 0.1f;
    std::vector<float> given;
    std::vector<double> gameTime;
    int frame = 0;
    const bool ended = Engine::MainLoop::Run([&](float seconds) {
        given.push_back(seconds);
        Engine::FrameLoop::RunFrame(seconds);
        gameTime.push_back(Engine::Time::time);
        if (frame == 2) Engine::MainLoop::SetPageHidden(true);
        if (frame == 5) Engine::MainLoop::SetPageHidden(false);
        return ++frame < 8;
    });
    ASSERT_TRUE(ended);
    ASSERT_EQ(given.size(), 8u);
    for (float s : given) {
        EXPECT_GE(s, 0.0f);
        EXPECT_LE(s, Engine::MainLoop::kLongestFrame);
    }
    // frames 3 to 5 run hidden: the clock stands
    EXPECT_EQ(gameTime[3], gameTime[2]);
    EXPECT_EQ(gameTime[5], gameTime[2]);
    // the first frame after showing counts as one refresh, at the slow-motion scale
    EXPECT_FLOAT_EQ(given[6], 1.0f / 60.0f);
    EXPECT_NEAR(gameTime[6] - gameTime[5], 0.1 / 60.0, 1e-6);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale, 0.1f);
    EXPECT_FALSE(Engine::MainLoop::PageHidden());
}

}  // namespace
