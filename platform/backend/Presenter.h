#pragma once
// Where the frame meets the screen: the backend's events come in through it, and each frame's
// draw list, built by its renderer for the Screen, goes out through it to the backend. The app
// makes one for its backend and hands it to the frame loop once; screenshots are asked of it.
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
    // the frames a screenshot is about to be taken of.
    void Present();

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

    Backend& backend_;
    Renderer renderer_;
    bool windowOpen_ = true;
    std::string screenshotPath_;
    double screenshotAt_ = 0.0;
    std::string screenshotError_;
};

}  // namespace Engine
