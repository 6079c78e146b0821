#include "platform/app/MainLoop.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "platform/log/Log.h"
#include "platform/time/Time.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace Engine {
namespace {

constexpr float kRefresh = 1.0f / 60.0f;  // seconds

bool gHidden = false;
bool gResumed = false;            // the next frame follows a pause
float gScaleBeforeHiding = 1.0f;  // the game's own time scale, given back on return

// Wall time since the last frame, clamped; a frame right after a pause counts as one refresh.
float FrameSeconds(double nowSeconds, double& lastSeconds) {
    float seconds = static_cast<float>(nowSeconds - lastSeconds);
    lastSeconds = nowSeconds;
    if (gResumed) {
        gResumed = false;
        return kRefresh;
    }
    return std::clamp(seconds, 0.0f, MainLoop::kLongestFrame);
}

#ifdef __EMSCRIPTEN__
std::function<bool(float)> gFrame;
double gLastSeconds = 0.0;

bool gDrewFirstFrame = false;

void PageFrame() {
    // A page out of sight runs no frames (most browsers call none then anyway): nothing the
    // game does can see the pause's time scale and take it for its own.
    if (gHidden) return;
    const float seconds = FrameSeconds(emscripten_get_now() / 1000.0, gLastSeconds);
    const bool goOn = gFrame(seconds);
    if (!gDrewFirstFrame) {
        gDrewFirstFrame = true;
        // The page times its start-up to here and may start sound now that the device is open.
        // clang-format off
        EM_ASM({ if (typeof Module.coilrushFirstFrame == 'function') Module.coilrushFirstFrame(); });
        // clang-format on
    }
    if (!goOn) {
        emscripten_cancel_main_loop();
        gFrame = nullptr;
    }
}
#endif

}  // namespace

bool MainLoop::Run(std::function<bool(float seconds)> frame) {
#ifdef __EMSCRIPTEN__
    gFrame = std::move(frame);
    gLastSeconds = emscripten_get_now() / 1000.0;
    // 0: at the browser's animation-frame pace; false: return, main ends, the page goes on.
    emscripten_set_main_loop(PageFrame, 0, false);
    return false;
#else
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto secondsNow = [start] {
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    double last = secondsNow();
    while (frame(FrameSeconds(secondsNow(), last))) {
    }
    return true;
#endif
}

void MainLoop::SetPageHidden(bool hidden) {
    if (hidden == gHidden) return;
    gHidden = hidden;
    if (hidden) {
        gScaleBeforeHiding = Time::timeScale;
        Time::timeScale = 0.0f;
        Log::Info("app: page hidden, game paused");
    } else {
        Time::timeScale = gScaleBeforeHiding;
        gResumed = true;
        Log::Info("app: page shown, game resumed");
    }
}

bool MainLoop::PageHidden() {
    return gHidden;
}

}  // namespace Engine
