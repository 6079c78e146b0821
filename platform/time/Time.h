#pragma once
// The one clock of the game. Scaled values follow timeScale; the frame loop owns the writes.
#include <cstdint>

namespace Engine {

struct Time {
    // Seconds of game time of this frame (the fixed step while FixedUpdate runs).
    static inline float deltaTime = 0.0f;
    static inline float unscaledDeltaTime = 0.0f;
    // Game time since start (scaled) and real time since start.
    static inline double time = 0.0;
    static inline double unscaledTime = 0.0;
    static inline float timeScale = 1.0f;
    // Seconds of game time between physics steps.
    static inline float fixedDeltaTime = 0.02f;
    static inline std::uint64_t frameCount = 0;
    static inline int targetFrameRate = -1;
    // Pictures a second a window needs while the player is idle and only slow decoration moves
    // (the menu's roaming snake): drawing 60 of them would keep a phone busy for nothing. Set
    // by a scene that wants it; a scene load clears it, and -1 draws every frame.
    static inline int restFrameRate = -1;
    // The game is held (the pause panel, a window in the background): no physics steps, and
    // only objects that run while paused get their hooks. The pauser also sets timeScale to 0.
    static inline bool paused = false;
    // Game time at which the current scene was loaded.
    static inline double sceneLoadTime = 0.0;

    static float TimeSinceLevelLoad() { return static_cast<float>(time - sceneLoadTime); }
    static void Reset() {
        deltaTime = unscaledDeltaTime = 0.0f;
        time = unscaledTime = sceneLoadTime = 0.0;
        timeScale = 1.0f;
        fixedDeltaTime = 0.02f;
        frameCount = 0;
        targetFrameRate = -1;
        restFrameRate = -1;
        paused = false;
    }
};

}  // namespace Engine
