#include "game/art/MenuPanelArt.h"

#include <algorithm>
#include <cmath>

#include "game/art/Raster.h"

namespace Coilrush::Art {
namespace {

constexpr float kN = float(kHelpIconSize);
const Rgba kInk = Hex(0x121528);
const Rgba kClear{0.0f, 0.0f, 0.0f, 0.0f};
const Box kAll{0.0f, 0.0f, kN, kN};

// A shape filled by fill(x, y, d), ringed by a dark outline `outline` pixels wide, over a soft
// shadow a few pixels below it.
template <class SdfFn, class FillFn>
void InkedShape(Canvas& canvas, SdfFn&& sdf, FillFn&& fill, float outline = 3.5f) {
    canvas.Fill(
        kAll, [&](float x, float y) { return sdf(x, y - 4.0f) - outline; },
        Rgba{0.0f, 0.0f, 0.0f, 0.35f}, 6.0f);
    canvas.Paint(kAll, [&](float x, float y) {
        const float d = sdf(x, y);
        if (d > outline + 1.0f) return kClear;
        const Rgba inner = d < 1.0f ? fill(x, y, d) : kInk;
        return Fade(Mix(inner, kInk, Clamp01(d + 0.5f)), Coverage(d - outline));
    });
}

}  // namespace

Engine::Image MakeMouseIcon(bool leftButtonLit) {
    Canvas canvas(kHelpIconSize, kHelpIconSize);
    constexpr float kCx = 64.0f, kCy = 66.0f, kHw = 32.0f, kHh = 48.0f;
    constexpr float kSplitY = kCy - 10.0f;  // the buttons end here
    const Rgba body = Hex(0xe9edf8);
    const Rgba lit = Hex(0xffc23a);
    auto shell = [&](float x, float y) { return SdRoundBox(x, y, kCx, kCy, kHw, kHh, 30.0f); };
    InkedShape(canvas, shell, [&](float x, float y, float d) {
        // a soft shine toward the upper left, darker toward the rim
        Rgba c = Shade(body, 0.86f + 0.14f * Clamp01(-d / 14.0f));
        if (leftButtonLit && x < kCx && y < kSplitY)
            c = Shade(lit, 0.9f + 0.1f * Clamp01(-d / 10.0f));
        const float gloss = Clamp01(1.0f - Length(x - 46.0f, y - 34.0f) / 22.0f);
        return Lighten(c, 0.45f * gloss * gloss);
    });
    // the seam between the buttons and the body, and the wheel between the buttons
    canvas.Fill(
        kAll,
        [&](float x, float y) {
            const float seam = std::fabs(y - kSplitY) - 1.6f;
            const float split = DistSegment(x, y, {kCx, kCy - kHh}, {kCx, kSplitY}) - 1.6f;
            return std::max(std::min(seam, split), shell(x, y) + 2.0f);
        },
        kInk);
    canvas.Fill(
        kAll,
        [&](float x, float y) { return SdRoundBox(x, y, kCx, kCy - 30.0f, 5.0f, 10.0f, 5.0f); },
        kInk);
    canvas.Fill(
        kAll,
        [&](float x, float y) { return SdRoundBox(x, y, kCx, kCy - 31.0f, 2.5f, 6.0f, 2.5f); },
        Hex(0x8a94b8));
    return canvas.ToImage();
}

Engine::Image MakePointerArrowIcon() {
    Canvas canvas(kHelpIconSize, kHelpIconSize);
    // an arrow with its tip at the upper left and a short tail, as a system pointer draws it
    const Point arrow[] = {{30.0f, 16.0f},  {30.0f, 100.0f}, {50.0f, 82.0f}, {64.0f, 112.0f},
                           {80.0f, 105.0f}, {66.0f, 76.0f},  {92.0f, 74.0f}};
    constexpr int kCount = int(sizeof arrow / sizeof arrow[0]);
    InkedShape(
        canvas, [&](float x, float y) { return SdPolygon(arrow, kCount, x, y) - 1.0f; },
        [](float, float y, float) { return Mix(Hex(0xffffff), Hex(0xd9def0), Clamp01(y / kN)); },
        4.0f);
    return canvas.ToImage();
}

Engine::Image MakeFingerTouchIcon() {
    Canvas canvas(kHelpIconSize, kHelpIconSize);
    constexpr float kCx = 64.0f, kCy = 52.0f;
    // two ripples spreading from the touch point, fainter as they grow
    for (const float r : {30.0f, 44.0f}) {
        const float a = r < 40.0f ? 0.75f : 0.4f;
        canvas.Fill(
            kAll, [&](float x, float y) { return std::fabs(SdCircle(x, y, kCx, kCy, r)) - 2.5f; },
            Fade(Hex(0x9fe8ff), a));
    }
    // the finger comes up from the bottom edge; its rounded tip presses the point
    const Rgba skin = Hex(0xf3c6a0);
    auto finger = [&](float x, float y) {
        const float shaft = DistSegment(x, y, {kCx, kCy + 4.0f}, {kCx + 8.0f, kN + 20.0f}) - 16.0f;
        return shaft;
    };
    InkedShape(canvas, finger, [&](float x, float y, float d) {
        Rgba c = Shade(skin, 0.82f + 0.18f * Clamp01(-d / 10.0f));
        // the nail near the tip
        const float nail = SdRoundBox(x, y, kCx + 1.0f, kCy + 2.0f, 8.0f, 9.0f, 7.0f);
        if (nail < 0.0f) c = Mix(c, Hex(0xffe8dc), 0.8f * Coverage(nail));
        return c;
    });
    return canvas.ToImage();
}

Engine::Image MakeSelectFrame() {
    constexpr float kHalf = kSelectFrameSize * 0.5f;
    constexpr float kGlow = 10.0f;    // pixels of glow outside the ring
    constexpr float kRing = 6.0f;     // pixels
    constexpr float kRadius = 26.0f;  // of the ring's outer edge
    Canvas canvas(kSelectFrameSize, kSelectFrameSize);
    auto outer = [&](float x, float y) {
        return SdRoundBox(x, y, kHalf, kHalf, kHalf - kGlow, kHalf - kGlow, kRadius);
    };
    canvas.PaintAll([&](float x, float y) {
        const float d = outer(x, y);
        if (d <= 0.0f) return Rgba{0.0f, 0.0f, 0.0f, 0.0f};
        const float t = 1.0f - Clamp01(d / kGlow);
        return Fade(Rgba{1.0f, 1.0f, 1.0f, 1.0f}, 0.5f * t * t);
    });
    canvas.PaintAll([&](float x, float y) {
        const float d = outer(x, y);
        return Fade(Rgba{1.0f, 1.0f, 1.0f, 1.0f}, Coverage(std::max(d, -(d + kRing))));
    });
    return canvas.ToImage();
}

}  // namespace Coilrush::Art
