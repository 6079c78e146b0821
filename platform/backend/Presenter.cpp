#include "platform/backend/Presenter.h"

#include "platform/backend/Backend.h"
#include "platform/time/Time.h"

namespace Engine {

void Presenter::PumpEvents() {
    if (!backend_.PumpEvents()) windowOpen_ = false;
}

void Presenter::Present() {
    if (backend_.IsHeadless() && !ScreenshotDue()) return;
    const DrawList& frame = renderer_.BuildFrame();  // first: it picks the clear colour
    backend_.Present(frame, renderer_.ClearColor());
}

void Presenter::RequestScreenshot(const std::string& path, double atSeconds) {
    screenshotPath_ = path;
    screenshotAt_ = atSeconds;
    screenshotError_.clear();
}

bool Presenter::ScreenshotDue() const {
    // The tolerance keeps a time given in whole frames (--at 3) on the frame that reaches it.
    return ScreenshotPending() && Time::unscaledTime + 1e-9 >= screenshotAt_;
}

void Presenter::TakeScreenshotIfDue() {
    if (!ScreenshotDue()) return;
    std::string error;
    if (!backend_.SaveScreenshot(screenshotPath_, &error))
        screenshotError_ = "cannot write screenshot \"" + screenshotPath_ + "\": " + error;
    screenshotPath_.clear();
}

}  // namespace Engine
