#include "platform/backend/Presenter.h"

#include "platform/backend/Backend.h"
#include "platform/input/Input.h"
#include "platform/render/Texture.h"
#include "platform/time/Time.h"

namespace Engine {

void Presenter::PumpEvents() {
    if (!backend_.PumpEvents()) windowOpen_ = false;
}

void Presenter::Present() {
    if (backend_.IsHeadless() && !ScreenshotDue()) return;
    if (Input::Events() != inputEvents_) {
        inputEvents_ = Input::Events();
        inputAt_ = Time::unscaledTime;
    }
    if (const double rest = RestLeft(); rest > 0.0) {
        // Checked before the frame is built: a resting frame costs neither the build nor the draw.
        ++rested_;
        backend_.WaitForInput(rest);
        return;
    }
    const DrawList& frame = renderer_.BuildFrame();  // first: it picks the clear colour
    const Color clear = renderer_.ClearColor();
    if (Still(frame, clear)) {
        // Nothing to draw: rest until input comes (or a moment passes) instead of spinning.
        ++still_;
        backend_.WaitForInput(kStillWait);
        return;
    }
    backend_.Present(frame, clear);
    ++presented_;
    presentedAt_ = Time::unscaledTime;
    textureChanges_ = TextureStore::Changes();
}

double Presenter::RestLeft() const {
    if (Time::restFrameRate <= 0 || backend_.IsHeadless() || ScreenshotDue() || presented_ == 0)
        return 0.0;
    if (Time::unscaledTime - inputAt_ < kRestAfter) return 0.0;
    const double left = 1.0 / Time::restFrameRate - (Time::unscaledTime - presentedAt_);
    return left > 0.0 ? left : 0.0;
}

bool Presenter::Still(const DrawList& frame, Color clear) const {
    // Headless runs and screenshots take every frame, so they repeat exactly.
    if (backend_.IsHeadless() || ScreenshotDue() || presented_ == 0) return false;
    if (TextureStore::Changes() != textureChanges_) return false;
    if (Time::unscaledTime - presentedAt_ >= kStillRedraw) return false;
    return backend_.ShowsAlready(frame, clear);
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
