#pragma once
// The one function that runs a frame, top to bottom.
#include <functional>
#include <vector>

namespace Engine {

class FrameLoop {
  public:
    // Runs one frame that took realSeconds of wall time (a fixed 1/60 s in headless runs).
    static void RunFrame(float realSeconds);

    // Set by the backend: draws the frame (after LateUpdate, before end-of-frame routines).
    static inline std::function<void()> render;
    // Run at the very end of every frame, after removals (e.g. saving preferences).
    static inline std::vector<std::function<void()>> frameEnd;

    // Back to a fresh engine: no objects, no scenes, clock at zero (tests and restarts).
    static void ResetEngine();
};

}  // namespace Engine
