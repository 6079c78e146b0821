#pragma once
// Where frames go and events come from: an SDL window, or nothing at all (headless runs, tests,
// off-screen screenshots). The app picks one; everything above talks to this interface.
#include <memory>
#include <string>

#include "platform/math/Vec.h"
#include "platform/render/DrawList.h"

namespace Engine {

struct BackendOptions {
    bool headless = false;
    bool fullscreen = false;
    int width = 1280;  // window size, or the headless screen in pixels
    int height = 720;
    bool vsync = true;
    std::string title = "Coilrush";
    // The window's icon: iconSize x iconSize pixels as rows of RGB bytes, read while the window
    // is made. None leaves the system's generic picture.
    const unsigned char* iconRgb = nullptr;
    int iconSize = 0;
};

class Backend {
  public:
    // Null, with the reason in *error, when there is no display or no window can be made.
    static std::unique_ptr<Backend> CreateWindowed(const BackendOptions& options,
                                                   std::string* error);
    // Never fails: no window, no events, a screen of options.width x options.height.
    static std::unique_ptr<Backend> CreateHeadless(const BackendOptions& options);

    virtual ~Backend();

    // Feeds this frame's events to Input; false once the window was closed.
    virtual bool PumpEvents() = 0;
    virtual void Present(const DrawList& frame, Color clear) = 0;
    // Renders the last presented frame off-screen and writes it as a PNG, the same way in
    // every backend so screenshots match between windowed and headless runs.
    virtual bool SaveScreenshot(const std::string& path, std::string* error) = 0;
    // The screen in pixels (the window's drawable size on high-density displays).
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual bool IsHeadless() const = 0;

    // Whether the screen shows this very frame already: the last one presented, with nothing
    // since (a window uncovered or resized) that lost it. Backends that keep nothing say no.
    virtual bool ShowsAlready(const DrawList& frame, Color clear) const {
        (void)frame, (void)clear;
        return false;
    }
    // Waits until input arrives or `seconds` pass: a still screen's loop rests here instead of
    // drawing the same picture again. Backends without events return at once.
    virtual void WaitForInput(double seconds) { (void)seconds; }

  protected:
    // Makes width x height the engine's Screen: call it when the backend is made and whenever
    // its screen changes size, with the pixels that make one point (the window's pixel). A
    // backend that goes away gives the default screen back.
    void SetScreenSize(int width, int height, float pixelsPerPoint = 1.0f);
};

}  // namespace Engine
