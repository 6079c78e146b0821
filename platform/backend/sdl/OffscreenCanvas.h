#pragma once
// Drawing frames into memory with SDL's software renderer: needs no display and no video
// subsystem, so headless and windowed runs make the same screenshots. Uploaded textures are
// kept between frames of one size.
#include <memory>
#include <string>

#include "platform/math/Vec.h"
#include "platform/render/DrawList.h"
#include "platform/render/Image.h"

namespace Engine {

class OffscreenCanvas {
  public:
    // The canvas's pixels: RGBA bytes as screenshots are written, or the layout a desktop
    // window's surface has (32-bit XRGB), which SDL's software renderer blends fastest; the
    // pictures read back are the same either way.
    enum class Pixels { kRgba, kWindow };
    explicit OffscreenCanvas(Pixels pixels = Pixels::kRgba);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    // Draws the frame into the canvas and waits for the drawing, without reading it back
    // (benchmarks of the software renderer).
    bool Draw(const DrawList& frame, Color clear, int width, int height, std::string* error);
    // Draw, then the picture read back into out.
    bool Render(const DrawList& frame, Color clear, int width, int height, Image& out,
                std::string* error);
    // Render, then the picture as a PNG file.
    bool SavePng(const DrawList& frame, Color clear, int width, int height, const std::string& path,
                 std::string* error);

    // How often a repeating picture (the floor) was resampled to its size on screen: once,
    // and again only when that size changes (figures, tests).
    long SurfaceResamples() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
