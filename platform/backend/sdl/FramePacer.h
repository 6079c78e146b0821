#pragma once
// Holds each frame back until its turn at a given rate, for displays without vsync: sleeps
// for most of the wait and finishes on the clock, so frames keep an even beat without burning
// a core. A frame that comes late starts the beat over rather than rushing to catch up.
#include <chrono>

namespace Engine {

class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;

    // Waits until the next frame is due at framesPerSecond; none (or less than one) waits not.
    void Wait(int framesPerSecond);
    // The time the next frame is due, for the given now (what Wait sleeps until); advances the
    // beat. Exposed for tests.
    Clock::time_point Next(Clock::time_point now, int framesPerSecond);

  private:
    Clock::time_point due_{};
    bool started_ = false;
};

}  // namespace Engine
