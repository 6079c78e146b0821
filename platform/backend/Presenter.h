#pragma once
// Where the frame meets the screen: the backend's events come in through it, and each frame's
// draw list, built by its renderer for the Screen, goes out through it to the backend. The app
// makes one for its backend and hands it to the frame loop once; screenshots are asked of it.
#include <cstdint>
#include <string>

#include "platform/render/Renderer.h"

namespace Engine {

class Backend;

class Presenter {
  public:
    explicit Presenter(Backend& backend) : backend_(backend) {}

    Backend& backend() { return backend_; }
    Renderer& renderer() { return renderer_; }

    // input
    // Feeds the backend's waiting events to Input; remembers when the window was closed.
    void PumpEvents();
    bool WindowOpen() const { return windowOpen_; }

    // drawing
    // Builds this frame and shows it. A headless backend has nobody looking, so it only gets
    // the frames a screenshot is about to be taken of. A window that already shows this very
    // picture (a still menu, a paused match) is not drawn again: the frame waits for input
    // instead, for at most kStillWait, and the picture is drawn anew every kStillRedraw.
    void Present();
    static constexpr double kStillWait = 0.05;   // seconds: a still screen runs 20 frames a second
    static constexpr double kStillRedraw = 1.0;  // seconds of unscaled time between redraws
    // A scene that asks for it (Time::restFrameRate) is drawn at that lower rate once no input
    // has come for kRestAfter (long enough for what a press sets moving, a panel or a wheel's
    // spin, to play at full rate); the next input brings back every frame at once.
    static constexpr double kRestAfter = 8.0;  // seconds of unscaled time
    // Frames handed to the backend, and frames that found the picture unchanged (tests, figures).
    long PresentedFrames() const { return presented_; }
    long StillFrames() const { return still_; }
    long RestedFrames() const { return rested_; }

    // screenshots
    // The frame drawn once the unscaled clock has reached atSeconds is written as a PNG.
    void RequestScreenshot(const std::string& path, double atSeconds);
    bool ScreenshotPending() const { return !screenshotPath_.empty(); }
    // Writes the requested screenshot of the frame just presented, if its time has come.
    void TakeScreenshotIfDue();
    // Why the screenshot could not be written; empty while none failed.
    const std::string& ScreenshotError() const { return screenshotError_; }

  private:
    bool ScreenshotDue() const;
    bool Still(const DrawList& frame, Color clear) const;
    // Seconds this frame should wait instead of being drawn, as the scene rests; 0: draw it.
    double RestLeft() const;

    Backend& backend_;
    Renderer renderer_;
    bool windowOpen_ = true;
    std::string screenshotPath_;
    double screenshotAt_ = 0.0;
    std::string screenshotError_;
    long presented_ = 0;
    long still_ = 0;
    long rested_ = 0;
    std::uint64_t inputEvents_ = 0;     // Input::Events() when input last arrived
    double inputAt_ = 0.0;              // unscaled time then
    double presentedAt_ = 0.0;          // unscaled time of the last frame handed over
    std::uint64_t textureChanges_ = 0;  // TextureStore::Changes() then
};

}  // namespace Engine
