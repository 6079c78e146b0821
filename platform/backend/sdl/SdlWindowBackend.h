#pragma once
// The desktop (and phone) backend: one resizable SDL window drawn at its full pixel density,
// vsync where the driver has it (else frames paced to the target rate), input from SDL events.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/backend/Backend.h"
#include "platform/backend/sdl/FramePacer.h"
#include "platform/backend/sdl/OffscreenCanvas.h"
#include "platform/backend/sdl/SdlGamepads.h"
#include "platform/backend/sdl/SdlTextures.h"
#include "platform/render/Screen.h"

namespace Engine {

class SdlWindowBackend final : public Backend {
  public:
    static std::unique_ptr<Backend> Create(const BackendOptions& options, std::string* error);
    ~SdlWindowBackend() override;

    bool PumpEvents() override;
    void Present(const DrawList& frame, Color clear) override;
    bool SaveScreenshot(const std::string& path, std::string* error) override;
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool IsHeadless() const override { return false; }
    bool ShowsAlready(const DrawList& frame, Color clear) const override;
    void WaitForInput(double seconds) override;

  private:
    SdlWindowBackend() = default;
    void HandleKey(const SDL_KeyboardEvent& e, bool down);
    void ToggleFullscreen();
    void RefreshSize();
    void ReleaseEverything();
    // Window coordinates (points) to drawable pixels.
    Vec2 ToPixels(float x, float y) const;
    void PlaceTextInput();
    static void SetIcon(SDL_Window* window, const BackendOptions& options);
    static ScreenInsets PageSafeInsets();
    static int CursorByte(const char* utf8, int codepoints);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlTextureCache> textures_;
    DrawList last_;  // kept for screenshots
    OffscreenCanvas offscreen_;
    Color lastClear_{0.0f, 0.0f, 0.0f, 1.0f};
    // The window lost what was drawn (shown again, uncovered, resized): the next frame draws.
    bool damaged_ = true;
    int width_ = 1, height_ = 1;              // drawable pixels
    int windowWidth_ = 1, windowHeight_ = 1;  // points
    bool fullscreen_ = false;
    // Without vsync nothing holds frames back: the pacer keeps them to the target rate (and
    // a paused game, which shows a still picture, to a few a second).
    bool vsync_ = false;
    static constexpr int kPausedFrameRate = 20;
    FramePacer pacer_;
    SDL_Rect textRect_{0, 0, 0, 0};  // last told to the input method
    SdlGamepads gamepads_;
};

}  // namespace Engine
