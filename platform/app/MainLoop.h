#pragma once
// Runs a windowed game's frames at the display's pace. On the desktop the loop runs right here
// until a frame says stop. In a browser the page's animation frames drive it instead: Run hands
// the loop to the page and returns at once, so whatever the frames use must outlive the caller.
#include <functional>

namespace Engine {

class MainLoop {
  public:
    // seconds: a stall (a dragged window, a tab in the background) must not become one giant
    // step of the game
    static constexpr float kLongestFrame = 0.1f;

    // `frame` runs one frame that took `seconds` of wall time (at most kLongestFrame; the first
    // frame after the page was hidden counts as one display refresh) and returns false to stop.
    // True once the loop has ended; false when the page runs it from now on.
    static bool Run(std::function<bool(float seconds)> frame);

    // The page went out of sight or came back. Hidden, game time stands still (time scale 0;
    // the page runs no frames at all) and the next frame after it returns takes no time from
    // the pause. Called by the browser page; on the desktop nothing calls it.
    static void SetPageHidden(bool hidden);
    static bool PageHidden();
};

}  // namespace Engine
