#pragma once
// The screen the game draws to, in pixels (the window's drawable size on high-density
// displays). The backend sets it when it is made and whenever the window changes size; every
// other part of the engine only reads it. With no backend it is the 1280x720 of a default
// headless run.
//
// Two more figures say what a pixel is worth to a hand: how many pixels make one point (the
// desktop's window pixel, the browser's CSS pixel: the unit a finger's size is given in), and
// the safe-area insets, the edges a notch, rounded corners or a home bar take, in points.
namespace Engine {

class Backend;

struct ScreenInsets {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
};

class Screen {
  public:
    static int Width() { return width_; }
    static int Height() { return height_; }
    // Screen pixels per point: 1 on a plain desktop window, the pixel ratio on dense screens.
    static float PixelsPerPoint() { return pixelsPerPoint_; }
    // The safe-area insets in points (0 where nothing covers the screen's edges).
    static ScreenInsets SafeInsets() { return insets_; }
    // The same insets in screen pixels.
    static ScreenInsets SafeInsetsPixels() {
        const float k = pixelsPerPoint_;
        return {insets_.left * k, insets_.top * k, insets_.right * k, insets_.bottom * k};
    }
    // Set by whatever knows the device's edges (the browser page); negative or absurd values
    // (more than half the screen) count as 0.
    static void SetSafeInsets(ScreenInsets points);

    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

  private:
    friend class Backend;
    static inline int width_ = kDefaultWidth;
    static inline int height_ = kDefaultHeight;
    static inline float pixelsPerPoint_ = 1.0f;
    static inline ScreenInsets insets_{};
    static inline const Backend* owner_ = nullptr;  // the backend that set it last
};

}  // namespace Engine
