/*
 * Paints the food sprites in code, pixel by pixel: 64 x 64 icons for four skins, plus a trail dot
 * and a ghost glow. An icon painter works out a signed distance, negative inside the shape, which
 * Coverage turns into the edge's alpha, while Sphere, Outline and facet tables supply the colour.
 * Layers go onto a fresh Canvas back to front, so the order of the paint calls decides what covers
 * what. MakeFoodIcon checks the skin, then the icon, and hands over to one painter. Apart from the
 * palette, built on first use, nothing is kept between calls.
 */
#include "game/art/FoodArt.h"

#include <cmath>

#include "game/art/ArtCheck.h"
#include "game/art/ArtRandom.h"
#include "game/art/Raster.h"

namespace Coilrush::Art {
namespace {

constexpr float kC = kFoodIconSize * 0.5f;  // icon centre
constexpr float kPi = 3.14159265f;
// Has to match what MakeFoodIcon can draw. A count above 4 for candy or gems would index past its
// painter table; for the other two skins the extra icons would just repeat the last look.
constexpr int kIconCounts[kFoodSkinCount] = {3, 4, 4, 3};
constexpr const char* kSkinNames[kFoodSkinCount] = {"Glow Orbs", "Candy", "Gems", "Bubbles"};
const Rgba kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Bright tints that read on every floor.
const std::vector<Rgba>& NeonPalette() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<Rgba> palette = {
        Hex(0xff4d5e), Hex(0xff9f1a), Hex(0xffe14d), Hex(0x8dff4d), Hex(0x2bff9a),
        Hex(0x33e6ff), Hex(0x4d8cff), Hex(0xb05cff), Hex(0xff4dd8), Hex(0xff85b3)};
    return palette;
}

// A soft halo fading from `inner` to `outer` pixels.
void Halo(Canvas& canvas, float inner, float outer, Rgba c) {
    canvas.Paint(BoxAround(kC, kC, outer), [&](float x, float y) {
        const float r = Length(x - kC, y - kC);
        // Squaring the falloff gives a faint, long tail: halfway between inner and outer the
        // factor is 0.25 instead of 0.5. Keep outer below 32, half the icon, or the halo is cut
        // off at the border.
        const float t = 1.0f - SmoothStep(inner, outer, r);
        return Fade(c, t * t);
    });
}

// Glossy sphere shading in greys (or a colour) for a disc of radius `radius` at the centre.
Rgba Sphere(Rgba base, float x, float y, float cx, float cy, float radius) {
    const float u = (x - cx) / radius;
    const float v = (y - cy) / radius;
    // Clamped to 1 so the square root below never sees a negative number. Pixels outside the disc
    // are shaded like its rim, which lets callers use this on shapes that aren't circles.
    const float r = std::min(1.0f, std::sqrt(u * u + v * v));
    const float nz = std::sqrt(1.0f - r * r);
    // Light comes from the upper left and the front (y grows downward). At the centre lambert is
    // 0.7, so the brightness is 0.62 + 0.45 * 0.7, about 0.94.
    const float lambert = std::max(0.0f, -0.45f * u - 0.55f * v + 0.7f * nz);
    Rgba c = Shade(base, 0.62f + 0.45f * lambert);
    // The highlight sits 0.35 radii left of and 0.4 above the centre. The factor 14 makes it fall
    // to half strength about 0.22 radii away.
    const float hx = u + 0.35f;
    const float hy = v + 0.4f;
    c = Mix(c, kWhite, std::exp(-(hx * hx + hy * hy) * 14.0f) * 0.75f);
    c = Mix(c, Shade(base, 0.45f), SmoothStep(0.82f, 1.0f, r) * 0.6f);
    return c;
}

void Orb(Canvas& canvas, float radius) {
    // The box is a pixel larger than the disc so that the softened edge isn't clipped.
    canvas.Paint(BoxAround(kC, kC, radius + 1.0f), [&](float x, float y) {
        const float d = SdCircle(x, y, kC, kC, radius);
        return Fade(Sphere(Hex(0xc8c8c8), x, y, kC, kC, radius), Coverage(d));
    });
}

// A thin tilted ellipse around the centre; `front` picks the half that passes before the orb.
void OrbitRing(Canvas& canvas, bool front) {
    constexpr float kRx = 26.0f;
    constexpr float kRy = 8.5f;
    const float ca = std::cos(-0.35f);
    const float sa = std::sin(-0.35f);
    canvas.Paint(BoxAround(kC, kC, kRx + 2.0f), [&](float x, float y) {
        // Turns the pixel into the ellipse's own axes; on screen the ring's right end hangs lower.
        const float px = (x - kC) * ca - (y - kC) * sa;
        const float py = (x - kC) * sa + (y - kC) * ca;
        // The two halves never share a pixel: py above 0 is the front, the rest, 0 included, is
        // the back. So the two calls around Orb draw the ring exactly once.
        if ((py > 0.0f) != front) return Rgba{0.0f, 0.0f, 0.0f, 0.0f};
        const float e = Length(px / kRx, py / kRy);
        // Scaling by the short radius gives true pixels only where the ring crosses its short
        // axis. At the long ends the band comes out about three times as wide (26 / 8.5).
        const float d = std::fabs(e - 1.0f) * kRy - 1.3f;
        return Fade(Mix(Hex(0xd8d8d8), kWhite, Clamp01(-py / kRy)), Coverage(d));
    });
}

Engine::Image GlowOrb(int icon) {
    Canvas canvas(kFoodIconSize, kFoodIconSize);
    if (icon == 0) {
        Halo(canvas, 10.0f, 31.0f, Fade(kWhite, 0.55f));
        Orb(canvas, 15.0f);
    } else if (icon == 1) {
        Halo(canvas, 8.0f, 28.0f, Fade(kWhite, 0.4f));
        // The back half must go down before the orb and the front half after it, or the ring would
        // not seem to pass around the ball.
        OrbitRing(canvas, false);
        Orb(canvas, 12.5f);
        OrbitRing(canvas, true);
    } else {
        // A hot core with a ripple around it.
        Halo(canvas, 4.0f, 30.0f, Fade(kWhite, 0.7f));
        canvas.Fill(
            BoxAround(kC, kC, 24.0f),
            [&](float x, float y) { return std::fabs(SdCircle(x, y, kC, kC, 21.0f)) - 1.2f; },
            Fade(kWhite, 0.55f), 1.5f);
        canvas.Paint(BoxAround(kC, kC, 11.0f), [&](float x, float y) {
            const float r = Length(x - kC, y - kC);
            return Fade(Mix(kWhite, Hex(0xdddddd), r / 10.0f), Coverage(r - 10.0f));
        });
    }
    return canvas.ToImage();
}

// Dark outline ring of a shape: mixes toward `ink` within `width` pixels inside the edge.
Rgba Outline(Rgba c, float d, Rgba ink, float width = 2.0f) {
    // With the default width of 2 the ink starts 3 pixels inside the edge and is full from 1.5
    // pixels inside outward. It doesn't cut the shape; the caller's Coverage does that.
    return Mix(c, ink, SmoothStep(-width - 1.0f, -width + 0.5f, d));
}

Engine::Image WrappedCandy() {
    Canvas canvas(kFoodIconSize, kFoodIconSize);
    const Rgba red = Hex(0xff3b4e);
    const Rgba ink = Hex(0x5a0d1a);
    // Twisted wrapper ends: fans of pleats on both sides.
    for (float side : {-1.0f, 1.0f}) {
        // The fans start 10 pixels from the centre, under the body painted later, which reaches
        // 16. Mirroring by side also reverses the corner order, so SdPolygon has to be negative
        // inside for either winding.
        const Point fan[3] = {{kC + side * 10.0f, kC},
                              {kC + side * 29.0f, kC - 13.0f},
                              {kC + side * 29.0f, kC + 13.0f}};
        canvas.Paint(BoxAround(kC + side * 20.0f, kC, 15.0f), [&](float x, float y) {
            const float d = SdPolygon(fan, 3, x, y) - 1.5f;
            const float pleat = 0.8f + 0.2f * std::sin((y - kC) * 0.9f);
            Rgba c = Shade(Mix(Hex(0xff8a96), red, Clamp01(std::fabs(x - kC) / 29.0f)), pleat);
            return Fade(Outline(c, d, ink, 1.5f), Coverage(d));
        });
    }
    canvas.Paint(BoxAround(kC, kC, 18.0f), [&](float x, float y) {
        const float e = Length((x - kC) / 16.0f, (y - kC) / 12.5f);
        const float d = (e - 1.0f) * 12.5f;
        // Stripes repeat every 9 pixels along a row and lean because y is added in. White covers
        // 0.44 of each period, about 4 pixels; the factor 9 in the next line turns the fraction
        // back into pixels for Coverage.
        const float stripe = Fract((x - kC + (y - kC) * 0.9f) / 9.0f);
        const float w = Coverage((std::fabs(stripe - 0.5f) - 0.22f) * 9.0f);
        Rgba c = Mix(red, Hex(0xfff6f0), w);
        c = Sphere(c, x, y, kC, kC, 16.0f);
        return Fade(Outline(c, d, ink), Coverage(d));
    });
    return canvas.ToImage();
}

Engine::Image SwirlLolly() {
    Canvas canvas(kFoodIconSize, kFoodIconSize);
    constexpr float kR = 20.0f;
    canvas.Paint(BoxAround(kC, kC, kR + 1.0f), [&](float x, float y) {
        const float dx = x - kC;
        const float dy = y - kC;
        const float r = Length(dx, dy);
        const float d = r - kR;
        // Two-armed spiral: the stripe phase grows with the angle and the radius.
        const float phase = Fract(std::atan2(dy, dx) / kPi + r / 11.0f);
        const float edge = (std::fabs(phase - 0.5f) - 0.25f) * 18.0f;
        Rgba c = Mix(Hex(0xff4fb0), Hex(0xfff4fb), Coverage(edge));
        c = Sphere(c, x, y, kC, kC, kR);
        return Fade(Outline(c, d, Hex(0x6b0f45)), Coverage(d));
    });
    return canvas.ToImage();
}

Engine::Image Donut() {
    Canvas canvas(kFoodIconSize, kFoodIconSize);
    constexpr float kOuter = 22.0f;
    constexpr float kInner = 7.5f;
    constexpr float kMid = (kOuter + kInner) * 0.5f;
    constexpr float kHalf = (kOuter - kInner) * 0.5f;
    canvas.Paint(BoxAround(kC, kC, kOuter + 1.0f), [&](float x, float y) {
        const float dx = x - kC;
        const float dy = y - kC;
        const float r = Length(dx, dy);
        // The ring's middle is at radius 14.75 with a half width of 7.25, so d is zero at both 7.5
        // and 22.
        const float d = std::fabs(r - kMid) - kHalf;
        // The torus' cross-section gives the dough its roundness.
        const float across = Clamp01(std::fabs(r - kMid) / kHalf);
        Rgba c = Shade(Hex(0xd99a52), 1.0f - 0.4f * across * across);
        // Pink icing with a wavy rim over the top of the ring.
        const float angle = std::atan2(dy, dx);
        // The icing's half width swings between about 4.5 and 5.9 pixels. The 7 must stay whole
        // for the wave to close where the angle wraps.
        const float icingHalf = kHalf * (0.72f + 0.1f * std::sin(angle * 7.0f));
        const float icing = Coverage(std::fabs(r - kMid) - icingHalf);
        Rgba top = Mix(Hex(0xff6fb5), Hex(0xffc2e0), Clamp01((-dx - dy) / 40.0f + 0.3f));
        // Sprinkles: short bars scattered on the icing.
        const int slot = int(std::floor((angle + kPi) / (2.0f * kPi) * 14.0f));
        const float slotAngle = (float(slot) + 0.5f) / 14.0f * 2.0f * kPi - kPi;
        // With Cell in 0..1 the sprinkle's centre lies within 3.6 pixels of the ring's middle,
        // inside even the narrowest icing. Each pixel of a slot recomputes this, so Cell must give
        // the same answer for the same arguments.
        const float sr = kMid + (ArtRandom::Cell(slot, 0, 7) - 0.5f) * kHalf;
        const Point sc{kC + std::cos(slotAngle) * sr, kC + std::sin(slotAngle) * sr};
        const float tilt = ArtRandom::Cell(slot, 1, 7) * kPi;
        const Point a{sc.x - std::cos(tilt) * 2.2f, sc.y - std::sin(tilt) * 2.2f};
        const Point b{sc.x + std::cos(tilt) * 2.2f, sc.y + std::sin(tilt) * 2.2f};
        const float sprinkle = Coverage(DistSegment(x, y, a, b) - 1.1f);
        constexpr std::uint32_t kSprinkles[4] = {0xffffff, 0x4de1ff, 0xffe14d, 0x7dff6a};
        // Mixed into the icing colour before the icing mask is applied, so a sprinkle can't show
        // on bare dough.
        top = Mix(top, Hex(kSprinkles[slot % 4]), sprinkle);
        c = Mix(c, top, icing);
        const float hx = dx / kOuter + 0.35f;
        const float hy = dy / kOuter + 0.45f;
        c = Mix(c, kWhite, std::exp(-(hx * hx + hy * hy) * 10.0f) * 0.4f);
        return Fade(Outline(c, d, Hex(0x5a2e0c), 1.5f), Coverage(d));
    });
    return canvas.ToImage();
}

Engine::Image Gumdrop() {
    Canvas canvas(kFoodIconSize, kFoodIconSize);
    const Rgba green = Hex(0x3ee86a);
    canvas.Paint(BoxAround(kC, kC, 22.0f), [&](float x, float y) {
        // A dome: the upper half of a circle on top of a low rounded base.
        const float dome = SdCircle(x, y, kC, kC + 6.0f, 19.0f);
        const float base = SdRoundBox(x, y, kC, kC + 13.0f, 19.0f, 6.0f, 5.0f);
        const float cut = y - (kC + 19.0f);
        // min joins dome and base, then max cuts the result flat at y = 51. At (32, 55) the dome
        // gives -2 but the cut gives 4, so the pixel is outside.
        const float d = std::max(std::min(dome, base), cut);
        Rgba c = Sphere(green, x, y, kC, kC + 4.0f, 20.0f);
        // Sugar crystals.
        const float sugar = ArtRandom::Cell(int(x), int(y), 17);
        // Comes before the outline so that crystals near the edge are darkened with it.
        if (sugar > 0.93f) c = Mix(c, kWhite, 0.35f);
        return Fade(Outline(c, d, Hex(0x0d4a1e)), Coverage(d));
    });
    return canvas.ToImage();
}

Engine::Image BevelStar() {
    Canvas canvas(kFoodIconSize, kFoodIconSize);
    Point corners[10];
    StarCorners(Point{kC, kC + 1.5f}, 27.0f, 12.0f, 5, 0.0f, corners);
    Halo(canvas, 12.0f, 31.0f, Fade(kWhite, 0.35f));
    canvas.Paint(BoxAround(kC, kC, 29.0f), [&](float x, float y) {
        const float d = SdPolygon(corners, 10, x, y) + 0.5f;
        const float dx = x - kC;
        const float dy = y - kC - 1.5f;
        // Each arm is two facets, split along the line from the centre to its tip.
        const float angle = std::atan2(dx, -dy);
        const float step = 2.0f * kPi / 5.0f;
        // Snaps to the nearest of the five arms, 72 degrees apart: 100 degrees belongs to the arm
        // at 72 and lies on its positive side.
        const float tip = std::round(angle / step) * step;
        const float side = angle - tip >= 0.0f ? 1.0f : -1.0f;
        // The offsets light the two sides of an arm differently. On the top arm the left facet
        // gets about 1.0 and the right one about 0.77.
        const float facing = std::cos(tip + side * 0.9f + 0.8f);
        Rgba c = Shade(kWhite, 0.8f + 0.2f * facing);
        c = Mix(c, kWhite, Clamp01(1.0f - Length(dx, dy) / 6.0f) * 0.5f);
        return Fade(Outline(c, d, Hex(0x6a6a6a), 1.5f), Coverage(d));
    });
    return canvas.ToImage();
}

Engine::Image Brilliant() {
    Canvas canvas(kFoodIconSize, kFoodIconSize);
    constexpr float kOuter = 25.0f;
    constexpr float kTable = 12.0f;
    Point outer[6];
    Point table[6];
    for (int i = 0; i < 6; ++i) {
        const float a = kPi / 3.0f * float(i) + kPi / 6.0f;
        outer[i] = Point{kC + std::cos(a) * kOuter, kC + std::sin(a) * kOuter};
        table[i] = Point{kC + std::cos(a) * kTable, kC + std::sin(a) * kTable};
    }
    // Facet brightness around the stone, brightest toward the upper left.
    constexpr float kFacets[12] = {0.62f, 0.52f, 0.46f, 0.58f, 0.7f,  0.8f,
                                   0.92f, 0.98f, 0.86f, 0.95f, 0.78f, 0.68f};
    Halo(canvas, 12.0f, 31.0f, Fade(kWhite, 0.3f));
    canvas.Paint(BoxAround(kC, kC, kOuter + 1.0f), [&](float x, float y) {
        const float d = SdPolygon(outer, 6, x, y);
        const float inTable = SdPolygon(table, 6, x, y);
        const float angle = std::atan2(y - kC, x - kC) + kPi;
        // Facets are 30 degrees each. A pixel straight left of the centre gives a full turn, hence
        // 12, and the min keeps that inside the table.
        const int facet = std::min(11, int(angle / (2.0f * kPi) * 12.0f));
        Rgba c = Shade(kWhite, kFacets[facet]);
        const Rgba top = Mix(kWhite, Hex(0xd8d8d8), Clamp01((y - kC) / kTable * 0.5f + 0.5f));
        c = Mix(c, top, Coverage(inTable));
        // Thin bright seams between facets.
        const float seam = Coverage(std::fabs(inTable) - 0.5f) * 0.6f;
        c = Mix(c, kWhite, seam);
        return Fade(Outline(c, d, Hex(0x5e5e5e), 1.5f), Coverage(d));
    });
    return canvas.ToImage();
}

Engine::Image Heart() {
    Canvas canvas(kFoodIconSize, kFoodIconSize);
    constexpr float kScale = 40.0f;
    const float bottom = kC + 19.0f;
    Halo(canvas, 12.0f, 31.0f, Fade(kWhite, 0.3f));
    canvas.Paint(BoxAround(kC, kC, 28.0f), [&](float x, float y) {
        float px = std::fabs(x - kC) / kScale;
        // Works in a unit heart with its tip at (0, 0) and y pointing up, mirrored so that one
        // half is enough.
        const float py = (bottom - y) / kScale;
        float d = 0.0f;
        if (py + px > 1.0f) {
            // The upper part is a circle around (0.25, 0.75) with radius sqrt(2) / 4.
            d = Length(px - 0.25f, py - 0.75f) - 0.35355339f;
        } else {
            // Below the lobes the nearest edge is the notch at (0, 1) or the diagonal px = py, and
            // m is the foot on that diagonal, held at the tip. At the icon's centre px is 0 and py
            // 0.475, so m is 0.2375 and the distance 0.336, negative as px is below py: about 13.4
            // pixels inside.
            const float m = 0.5f * std::max(px + py, 0.0f);
            d = std::sqrt(std::min((px * px + (py - 1.0f) * (py - 1.0f)),
                                   (px - m) * (px - m) + (py - m) * (py - m))) *
                (px - py > 0.0f ? 1.0f : -1.0f);
        }
        // Back to pixels, which Outline and Coverage expect.
        d *= kScale;
        Rgba c = Sphere(Hex(0xc4c4c4), x, y, kC, kC + 2.0f, 26.0f);
        const float hx = x - (kC - 10.0f);
        const float hy = y - (kC - 8.0f);
        c = Mix(c, kWhite, std::exp(-(hx * hx + hy * hy) / 30.0f) * 0.8f);
        return Fade(Outline(c, d, Hex(0x626262), 1.5f), Coverage(d));
    });
    return canvas.ToImage();
}

Engine::Image Rhombus() {
    Canvas canvas(kFoodIconSize, kFoodIconSize);
    const Point outer[4] = {{kC, kC - 27.0f}, {kC + 19.0f, kC}, {kC, kC + 27.0f}, {kC - 19.0f, kC}};
    const Point table[4] = {{kC, kC - 11.0f}, {kC + 7.5f, kC}, {kC, kC + 11.0f}, {kC - 7.5f, kC}};
    Halo(canvas, 12.0f, 31.0f, Fade(kWhite, 0.3f));
    canvas.Paint(BoxAround(kC, kC, 28.0f), [&](float x, float y) {
        const float d = SdPolygon(outer, 4, x, y);
        const bool left = x < kC;
        const bool up = y < kC;
        // One flat brightness per quarter, falling from the upper left to the lower right.
        const float k = up ? (left ? 0.98f : 0.78f) : (left ? 0.66f : 0.5f);
        Rgba c = Shade(kWhite, k);
        c = Mix(c, Shade(kWhite, up ? 0.94f : 0.84f), Coverage(SdPolygon(table, 4, x, y)));
        return Fade(Outline(c, d, Hex(0x5e5e5e), 1.5f), Coverage(d));
    });
    return canvas.ToImage();
}

// A soap bubble in greys: a bright rim, a see-through middle with a faint sheen toward the
// rim, a crescent of light at the upper left and a small glint opposite it.
void Bubble(Canvas& canvas, float cx, float cy, float r) {
    canvas.Paint(BoxAround(cx, cy, r + 1.5f), [&](float x, float y) {
        const float d = SdCircle(x, y, cx, cy, r);
        const float depth = Clamp01(-d / r);  // 0 at the rim, 1 in the middle
        // Alpha is 0.18 in the middle and rises steeply to 0.68 at the edge; halfway out it is
        // still only about 0.24.
        const float body = 0.18f + 0.5f * std::pow(1.0f - depth, 3.0f);
        const float rim = Coverage(std::fabs(d + 1.2f) - 1.4f);
        Rgba c = Fade(Hex(0xdcdcdc), std::max(body, rim));
        // the window of light: a crescent hugging the rim at the upper left
        const float u = (x - cx) / r, v = (y - cy) / r;
        const float along = -0.7f * u - 0.7f * v;
        // Three limits multiplied: facing the upper left, far enough from the middle, and fading
        // out again over the last tenth before the rim.
        const float crescent = SmoothStep(0.35f, 0.8f, along) *
                               SmoothStep(0.45f, 0.75f, 1.0f - depth) *
                               (1.0f - SmoothStep(0.9f, 1.0f, 1.0f - depth));
        c = Mix(c, kWhite, crescent);
        const float glint =
            1.0f - SmoothStep(0.0f, r * 0.14f, Length(x - (cx + r * 0.42f), y - (cy + r * 0.4f)));
        c = Mix(c, kWhite, glint);
        return Fade(c, Coverage(d));
    });
}

Engine::Image Bubbles(int icon) {
    Canvas canvas(kFoodIconSize, kFoodIconSize);
    switch (icon) {
        case 0:
            Bubble(canvas, kC, kC, 24.0f);
            break;
        case 1:  // a big one with a small one clinging to it
            // The centres are 29.7 pixels apart and the radii add up to 29, so the bubbles just
            // about touch. The cluster below is spaced in the same way; change radii and centres
            // together.
            Bubble(canvas, kC - 6.0f, kC + 5.0f, 19.0f);
            Bubble(canvas, kC + 16.0f, kC - 15.0f, 10.0f);
            break;
        default:  // a cluster of three
            Bubble(canvas, kC - 11.0f, kC + 9.0f, 13.0f);
            Bubble(canvas, kC + 13.0f, kC + 8.0f, 11.0f);
            Bubble(canvas, kC + 1.0f, kC - 14.0f, 12.0f);
            break;
    }
    return canvas.ToImage();
}

}  // namespace

const char* FoodSkinName(int skin) {
    return kSkinNames[CheckedIndex("food skin", skin, kFoodSkinCount)];
}

int FoodIconCount(int skin) {
    return kIconCounts[CheckedIndex("food skin", skin, kFoodSkinCount)];
}

Engine::Image MakeFoodIcon(int skin, int icon) {
    // The skin has to be checked first, because the next line uses it to look up the icon count.
    skin = CheckedIndex("food skin", skin, kFoodSkinCount);
    icon = CheckedIndex("food icon", icon, kIconCounts[skin]);
    switch (skin) {
        case 0:
            return GlowOrb(icon);
        case 1: {
            constexpr Engine::Image (*kCandy[4])() = {WrappedCandy, SwirlLolly, Donut, Gumdrop};
            return kCandy[icon]();
        }
        case 2: {
            constexpr Engine::Image (*kGems[4])() = {BevelStar, Brilliant, Heart, Rhombus};
            return kGems[icon]();
        }
        default:
            return Bubbles(icon);
    }
}

std::vector<Rgba> FoodColors(int skin) {
    skin = CheckedIndex("food skin", skin, kFoodSkinCount);
    // White leaves the candy's own colours unchanged when multiplied in. The list is never empty,
    // so a caller can always pick an entry.
    if (!FoodUsesRandomColors(skin)) return {kWhite};
    return NeonPalette();
}

bool FoodUsesRandomColors(int skin) {
    // 1 is the candy skin's place in kSkinNames and in MakeFoodIcon's switch; reordering the skins
    // means changing it here too.
    return CheckedIndex("food skin", skin, kFoodSkinCount) != 1;
}

Engine::Image MakeFoodTrail() {
    constexpr float kHalf = kFoodTrailSize * 0.5f;
    Canvas canvas(kFoodTrailSize, kFoodTrailSize);
    canvas.PaintAll([&](float x, float y) {
        const float r = Length(x - kHalf, y - kHalf) / (kHalf - 1.0f);
        // The bell curve never quite reaches zero, so the second factor forces it to 0 at r = 1,
        // one pixel inside the border. Without it the stamp would show a faint square edge.
        const float body = std::exp(-r * r * 5.0f) * (1.0f - SmoothStep(0.85f, 1.0f, r));
        const float core = std::exp(-r * r * 30.0f) * 0.4f;
        // In the centre the sum is 0.75 + 0.4 = 1.15, hence the cap.
        return Fade(kWhite, std::min(1.0f, body * 0.75f + core));
    });
    return canvas.ToImage();
}

Engine::Image MakeGhostGlow() {
    constexpr float kHalf = kGhostGlowSize * 0.5f;
    Canvas canvas(kGhostGlowSize, kGhostGlowSize);
    canvas.PaintAll([&](float x, float y) {
        const float r = Length(x - kHalf, y - kHalf) / (kHalf - 1.0f);
        const float fall = 1.0f - SmoothStep(0.0f, 1.0f, r);
        // A ring at 0.62 of the reach, about 39 pixels out. There it lifts the alpha from roughly
        // 0.06 to 0.31, while the centre stays near 0.6.
        const float ripple = std::exp(-(r - 0.62f) * (r - 0.62f) * 220.0f) * 0.25f;
        return Fade(kWhite, fall * fall * 0.6f + ripple * (1.0f - SmoothStep(0.9f, 1.0f, r)));
    });
    return canvas.ToImage();
}

}  // namespace Coilrush::Art
