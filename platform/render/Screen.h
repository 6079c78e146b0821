#pragma once
// The screen the game draws to, in pixels (the window's drawable size on high-density
// displays). The backend sets it when it is made and whenever the window changes size; every
// other part of the engine only reads it. With no backend it is the 1280x720 of a default
// headless run.
namespace Engine {

class Backend;

class Screen {
  public:
    static int Width() { return width_; }
    static int Height() { return height_; }

    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

  private:
    friend class Backend;
    static inline int width_ = kDefaultWidth;
    static inline int height_ = kDefaultHeight;
    static inline const Backend* owner_ = nullptr;  // the backend that set it last
};

}  // namespace Engine
