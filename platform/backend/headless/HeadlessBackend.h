#pragma once
// No window and no events: a fixed-size screen whose frames are kept only for screenshots.
#include <string>

#include "platform/backend/Backend.h"
#include "platform/backend/sdl/OffscreenCanvas.h"

namespace Engine {

class HeadlessBackend final : public Backend {
  public:
    explicit HeadlessBackend(const BackendOptions& options);

    bool PumpEvents() override { return true; }
    void Present(const DrawList& frame, Color clear) override;
    bool SaveScreenshot(const std::string& path, std::string* error) override;
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool IsHeadless() const override { return true; }
    // A new screen size, as a resized window would report it.
    void Resize(int width, int height);

  private:
    DrawList last_;
    OffscreenCanvas offscreen_;
    Color lastClear_{0.0f, 0.0f, 0.0f, 1.0f};
    int width_, height_;
};

}  // namespace Engine
