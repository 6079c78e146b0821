/*
 * Draws small sprites from formulas, evaluated pixel by pixel, and returns each as a new image.
 * The glows, particles and marker are plain white with their shape held in the alpha; only the
 * crown has colours of its own. Hard shapes start as a distance to an outline, negative inside,
 * which Coverage turns into a soft edge, while glows are exponentials of a distance added on top.
 * No random numbers are drawn and nothing is kept between calls, so the functions can be called in
 * any order.
 */
#include "game/art/EffectArt.h"

#include <cmath>
#include <cstdint>

#include "game/art/Raster.h"

namespace Coilrush::Art {
namespace {

const Rgba kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Paints a white sprite whose alpha is alpha(u, v), with u, v in [-1, 1] across the image.
template <class AlphaFn>
Engine::Image WhiteSprite(int size, AlphaFn&& alpha) {
    // The result is clamped here, so an alpha formula may add its layers past 1. The corners lie
    // at a radius of about 1.41, so a round shape has to fade out by radius 1 or the square's
    // sides would cut it.
    Canvas canvas(size, size);
    const float half = float(size) * 0.5f;
    canvas.PaintAll([&](float x, float y) {
        return Fade(kWhite, Clamp01(alpha((x - half) / half, (y - half) / half)));
    });
    return canvas.ToImage();
}

}  // namespace

// Squaring the falloff pulls the light toward the middle: at r = 0.49 the smooth step is halfway,
// giving 0.5 * 0.5 * 0.85, about 0.21. It reaches zero at 0.98, just inside the sprite's sides.
Engine::Image MakeBoostGlow() {
    return WhiteSprite(kBoostGlowSize, [](float u, float v) {
        const float r = std::sqrt(u * u + v * v);
        const float fall = 1.0f - SmoothStep(0.0f, 0.98f, r);
        return fall * fall * 0.85f;
    });
}

Engine::Image MakeMagnetCircle() {
    // Dividing a distance by this turns it into pixels, the unit Coverage works in, so edges stay
    // equally soft if the size changes.
    const float px = 2.0f / kMagnetCircleSize;  // one pixel in u units
    return WhiteSprite(kMagnetCircleSize, [px](float u, float v) {
        const float r = std::sqrt(u * u + v * v);
        const float inside = Coverage((r - 0.94f) / px);
        const float fill = (0.06f + 0.16f * SmoothStep(0.2f, 0.94f, r)) * inside;
        const float rim = Coverage((std::fabs(r - 0.93f) - 0.012f) / px) * 0.85f;
        const float glow = std::exp(-(r - 0.93f) * (r - 0.93f) * 900.0f) * 0.35f;
        const float inner = Coverage((std::fabs(r - 0.8f) - 0.004f) / px) * 0.22f;
        // The larger of fill and rim is taken, so the rim does not brighten where the fill lies
        // under it. The last factor brings the glow to zero at r = 1.
        return std::max(fill + inner, rim) + glow * (1.0f - SmoothStep(0.97f, 1.0f, r));
    });
}

Engine::Image MakeSoftDot() {
    return WhiteSprite(kParticleSize, [](float u, float v) {
        const float r = std::sqrt(u * u + v * v);
        // The exponential alone would still be about 0.01 at r = 1; the second factor takes it to
        // exactly zero there.
        return std::exp(-r * r * 4.5f) * (1.0f - SmoothStep(0.8f, 1.0f, r));
    });
}

Engine::Image MakeSpark() {
    return WhiteSprite(kParticleSize, [](float u, float v) {
        const float along = 1.0f - std::fabs(u);
        // Past the tips the power of 1.5 below would have a negative base and give NaN.
        if (along <= 0.0f) return 0.0f;
        // The width shrinks from 0.115 in the middle to 0.015 at the tips; the constant part keeps
        // the divisions below away from zero.
        const float width = 0.1f * along + 0.015f;
        const float core = std::exp(-(v * v) / (width * width)) * std::pow(along, 1.5f);
        const float halo = std::exp(-(v * v) / (width * width * 9.0f)) * along * along * 0.3f;
        return core + halo;
    });
}

// The band covers radii 0.795 to 0.885. Its halo needs no extra fade: at r = 1, d is 0.16 and the
// halo about 0.0014, less than one step of 8-bit alpha.
Engine::Image MakeRing() {
    const float px = 2.0f / kRingSize;
    return WhiteSprite(kRingSize, [px](float u, float v) {
        const float d = std::fabs(std::sqrt(u * u + v * v) - 0.84f);
        return Coverage((d - 0.045f) / px) + std::exp(-d * d * 220.0f) * 0.4f;
    });
}

Engine::Image MakeStar() {
    return WhiteSprite(kParticleSize, [](float u, float v) {
        const float au = std::fabs(u);
        const float av = std::fabs(v);
        // Two thin tapering arms and a small bright heart.
        const float armX = std::exp(-av * 28.0f / std::max(1.0f - au, 0.02f)) * (1.0f - au);
        const float armY = std::exp(-au * 28.0f / std::max(1.0f - av, 0.02f)) * (1.0f - av);
        const float r2 = u * u + v * v;
        const float heart = std::exp(-r2 * 40.0f) + std::exp(-r2 * 6.0f) * 0.25f;
        return (armX + armY) * 0.9f + heart;
    });
}

Engine::Image MakeFlake() {
    constexpr int kW = 16, kH = 10;
    Engine::Image img(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const bool edgeX = x == 0 || x == kW - 1;
            const bool edgeY = y == 0 || y == kH - 1;
            std::uint8_t* p = img.At(x, y);
            p[0] = p[1] = p[2] = 255;
            // Clear corners and a half-strength border soften the outline of this tiny rectangle
            // without a distance function.
            p[3] = edgeX && edgeY ? 0 : (edgeX || edgeY ? 140 : 255);
        }
    return img;
}

// Layers go down in order: shadow, gold body, then jewels, each over the last.
Engine::Image MakeCrown() {
    Canvas canvas(kCrownSize, kCrownSize);
    const Point spikes[11] = {{27.0f, 84.0f}, {16.0f, 40.0f},  {38.0f, 62.0f}, {44.0f, 30.0f},
                              {54.0f, 60.0f}, {64.0f, 20.0f},  {74.0f, 60.0f}, {84.0f, 30.0f},
                              {90.0f, 62.0f}, {112.0f, 40.0f}, {101.0f, 84.0f}};
    const Point balls[5] = {
        {16.0f, 38.0f}, {44.0f, 28.0f}, {64.0f, 18.0f}, {84.0f, 28.0f}, {112.0f, 38.0f}};
    // The smallest of the distances is the union of the parts, so spikes, band and balls share one
    // outline without seams. The band starts at y = 79, above the spikes' base at 84, so the two
    // overlap.
    auto crown = [&](float x, float y) {
        float d = SdPolygon(spikes, 11, x, y);
        d = std::min(d, SdRoundBox(x, y, 64.0f, 90.0f, 41.0f, 11.0f, 4.0f));
        for (const Point& b : balls) d = std::min(d, SdCircle(x, y, b.x, b.y, 6.0f));
        return d;
    };
    // Soft shadow under the crown.
    const Box bounds{8.0f, 10.0f, 120.0f, 104.0f};
    // Sampling the shape at a shifted point moves the shadow 1.5 pixels right and 4 down, hence
    // the box grown mostly on those sides.
    canvas.Fill(
        Box{bounds.x0 - 4.0f, bounds.y0, bounds.x1 + 8.0f, bounds.y1 + 10.0f},
        [&](float x, float y) { return crown(x - 1.5f, y - 4.0f); }, Rgba{0.0f, 0.0f, 0.0f, 0.45f},
        5.0f);
    canvas.Paint(bounds, [&](float x, float y) {
        const float d = crown(x, y);
        if (d > 1.0f) return Rgba{0.0f, 0.0f, 0.0f, 0.0f};
        // Gold: bright at the top, deep at the base; a bevel lights edges that face up-left.
        const float t = Clamp01((y - 14.0f) / 90.0f);
        Rgba c = Mix(Hex(0xfff0a0), Hex(0xf2b01e), SmoothStep(0.0f, 0.6f, t));
        c = Mix(c, Hex(0xb86e00), SmoothStep(0.6f, 1.0f, t));
        const float bevel = 1.0f - SmoothStep(1.0f, 5.0f, -d);
        // The four extra shape evaluations are spent only within 5 pixels of the outline.
        if (bevel > 0.0f) {
            const float ex = crown(x + 1.0f, y) - crown(x - 1.0f, y);
            const float ey = crown(x, y + 1.0f) - crown(x, y - 1.0f);
            const float facing = Clamp01(-(ex * -0.6f + ey * -0.8f) * 0.5f + 0.5f);
            c = Mix(c, facing > 0.5f ? Hex(0xfffbe0) : Hex(0x8a4f00),
                    bevel * std::fabs(facing - 0.5f) * 1.4f);
        }
        // A gleam across the band.
        c = Mix(c, kWhite,
                std::exp(-(y - 85.0f) * (y - 85.0f) / 6.0f) * 0.35f *
                    Coverage(std::fabs(x - 64.0f) - 36.0f));
        // The dark outline comes after the bevel and gleam so that it covers both at the edge.
        c = Mix(c, Hex(0x4a2a00), SmoothStep(-2.5f, -1.0f, d));
        return Fade(c, Coverage(d));
    });
    // Jewels: a ruby in the middle of the band, sapphires beside it, an emerald on the top spike.
    struct Jewel {
        float x, y, r;
        std::uint32_t colour;
    };
    const Jewel jewels[4] = {{64.0f, 90.0f, 7.0f, 0xff2448},
                             {40.0f, 90.0f, 5.0f, 0x2a8cff},
                             {88.0f, 90.0f, 5.0f, 0x2a8cff},
                             {64.0f, 68.0f, 5.0f, 0x1fe07a}};
    for (const Jewel& j : jewels) {
        // The extra 1.5 pixels leave room for the soft edge. Shading uses u and v in radii, so the
        // highlight scales with the jewel, while the dark setting keeps its width in pixels.
        canvas.Paint(BoxAround(j.x, j.y, j.r + 1.5f), [&](float x, float y) {
            const float d = SdCircle(x, y, j.x, j.y, j.r);
            const float u = (x - j.x) / j.r;
            const float v = (y - j.y) / j.r;
            Rgba c = Shade(Hex(j.colour), 0.7f + 0.4f * Clamp01(0.5f - 0.5f * (u + v)));
            c = Mix(c, kWhite,
                    std::exp(-((u + 0.35f) * (u + 0.35f) + (v + 0.4f) * (v + 0.4f)) * 8.0f) * 0.8f);
            c = Mix(c, Hex(0x3a1e00), SmoothStep(-1.8f, -0.6f, d));
            return Fade(c, Coverage(d));
        });
    }
    return canvas.ToImage();
}

// Taking absolute offsets from the centre folds the image into one quadrant, so each bar formula
// draws two opposite bars, from 11 to 27 pixels out. These lengths are in pixels and do not follow
// the marker's size.
Engine::Image MakeTargetMarker() {
    constexpr float kHalf = kTargetMarkerSize * 0.5f;
    Canvas canvas(kTargetMarkerSize, kTargetMarkerSize);
    canvas.PaintAll([&](float x, float y) {
        const float dx = std::fabs(x - kHalf);
        const float dy = std::fabs(y - kHalf);
        // Four short bars with a gap around the middle, and a dot in it.
        const float barX = SdRoundBox(dx, dy, 19.0f, 0.0f, 8.0f, 1.6f, 1.6f);
        const float barY = SdRoundBox(dx, dy, 0.0f, 19.0f, 1.6f, 8.0f, 1.6f);
        const float dot = Length(dx, dy) - 3.0f;
        const float shape = Coverage(std::min({barX, barY, dot}));
        const float glow = std::exp(-std::max(std::min({barX, barY, dot}), 0.0f) / 2.5f) * 0.25f;
        return Fade(kWhite, std::max(shape * 0.6f, glow));
    });
    return canvas.ToImage();
}

}  // namespace Coilrush::Art
