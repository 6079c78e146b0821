#include "platform/backend/sdl/FramePacer.h"

#include <thread>

namespace Engine {

FramePacer::Clock::time_point FramePacer::Next(Clock::time_point now, int framesPerSecond) {
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / framesPerSecond));
    // A frame more than one period late (a stall, a window being dragged) begins a new beat.
    if (!started_ || now - due_ > period) due_ = now;
    started_ = true;
    due_ += period;
    return due_;
}

void FramePacer::Wait(int framesPerSecond) {
    if (framesPerSecond < 1) {
        started_ = false;
        return;
    }
    const Clock::time_point due = Next(Clock::now(), framesPerSecond);
    // Sleep to within about a millisecond of the frame's turn, where a sleep may overshoot,
    // then yield until it comes.
    constexpr auto kSlack = std::chrono::microseconds(1500);
    const auto now = Clock::now();
    if (due - now > kSlack) std::this_thread::sleep_for(due - now - kSlack);
    while (Clock::now() < due) std::this_thread::yield();
}

}  // namespace Engine
