// The frame pacer's beat, on a made-up clock: frames that come early wait for their turn on
// an even beat, a late one starts the beat over instead of rushing the next frames.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "platform/backend/sdl/FramePacer.h"

namespace Engine {
namespace {

using std::chrono::milliseconds;

TEST(FramePacerTest, KeepsAnEvenBeatAndStartsOverWhenLate) {
    struct Step {
        const char* name;
        int nowMs;  // when the frame is done
        int dueMs;  // when it may be shown
    };
    // At 50 frames per second: a beat of 20 ms.
    const std::vector<Step> steps = {
        {"first frame", 0, 20},
        {"early: waits for the beat", 25, 40},
        {"on time", 40, 60},
        {"a little late: the beat holds", 65, 80},
        {"a stall: a new beat", 150, 170},
        {"and on from there", 171, 190},
    };
    FramePacer pacer;
    const FramePacer::Clock::time_point t0{};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(pacer.Next(t0 + milliseconds(s.nowMs), 50), t0 + milliseconds(s.dueMs));
    }
}

}  // namespace
}  // namespace Engine
