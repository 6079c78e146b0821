/*
 * Paints the parts of a prize wheel, namely its sliced face, hub and pointer, along with coin and
 * no-prize icons, from signed distances that are negative inside a shape. The Make functions do
 * not depend on one another: each creates a Canvas, adds layers from back to front and returns the
 * finished image. Within the face, slices and studs have to agree on one angle convention,
 * counter-clockwise from straight up, which AngleFromUp defines.
 */
#include "game/art/WheelArt.h"

#include <algorithm>
#include <cmath>

#include "game/art/Raster.h"
#include "game/art/UiArt.h"

namespace Coilrush::Art {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kN = float(kUiIconSize);
const Rgba kInk = Hex(0x121528);
const Rgba kNone{0.0f, 0.0f, 0.0f, 0.0f};

// Slice colours round the wheel, strong enough to tell neighbours apart at a glance.
constexpr std::uint32_t kSliceColours[] = {0xe8434d, 0xf08a24, 0xffc53a, 0x34c368,
                                           0x1fb5c4, 0x3b82f0, 0x8b5cf6, 0xe45ab8};

// Angle of an image point about a centre, counter-clockwise from straight up, in [0, 2 pi).
float AngleFromUp(float dx, float dy) {
    // Image y grows downward, so -dy points up, and negating dx makes angles grow toward the left.
    // Up gives 0, left a quarter turn, and right minus a quarter, which the next line wraps to
    // three quarters.
    float a = std::atan2(-dx, -dy);
    return a < 0.0f ? a + 2.0f * kPi : a;
}

// A shaded coin face: rim, inner field and a star, lit from the upper left.
Rgba CoinShade(float x, float y, float cx, float cy, float r) {
    const float d = Length(x - cx, y - cy);
    const float t = Clamp01((y - (cy - r)) / (2.0f * r));
    // The rim darkens from top to bottom while the field inside 0.78 of the radius runs the other
    // way, dark at the top. The opposed gradients make the field look pressed in.
    Rgba c = d > r * 0.78f ? Mix(Hex(0xffe27a), Hex(0xe39a12), t)
                           : Mix(Hex(0xffd23f), Hex(0xd98a0c), 1.0f - t * 0.8f);
    // A vertical gleam 0.35 r left of the centre that fades to nothing 0.14 r to either side.
    const float shine = Clamp01(1.0f - std::fabs((x - cx) + r * 0.35f) / (r * 0.14f));
    return Mix(c, Rgba{1.0f, 1.0f, 1.0f, 1.0f}, 0.35f * shine);
}

// Stacks discs and a star from back to front, so the order of the calls is what makes the coin
// look solid. Offsets and outlines are fixed pixels, while the star scales with r.
void Coin(Canvas& canvas, float cx, float cy, float r) {
    const Box box = BoxAround(cx, cy + 6.0f, r + 6.0f);
    // shadow, the edge below the face, the face with its outline
    canvas.Fill(
        box, [&](float x, float y) { return SdCircle(x, y, cx + 1.0f, cy + 8.0f, r); },
        Rgba{0.0f, 0.0f, 0.0f, 0.35f}, 4.0f);
    canvas.Fill(
        box, [&](float x, float y) { return SdCircle(x, y, cx, cy + 5.0f, r + 3.0f); }, kInk);
    // The coin's thickness: the same disc as the face but 5 pixels lower. The face's outline then
    // covers it down to r + 3 below the centre, so a crescent 2 pixels deep remains visible at the
    // bottom.
    canvas.Fill(
        box, [&](float x, float y) { return SdCircle(x, y, cx, cy + 5.0f, r); }, Hex(0xb8680a));
    canvas.Fill(
        box, [&](float x, float y) { return SdCircle(x, y, cx, cy, r + 3.0f); }, kInk);
    canvas.Paint(box, [&](float x, float y) {
        const float d = SdCircle(x, y, cx, cy, r);
        return Fade(CoinShade(x, y, cx, cy, r), Coverage(d));
    });
    Point star[10];
    StarCorners(Point{cx, cy}, r * 0.5f, r * 0.22f, 5, 0.0f, star);
    canvas.Fill(
        BoundsOf(star, 10, 3.0f), [&](float x, float y) { return SdPolygon(star, 10, x, y); },
        Hex(0xfff3c0));
}

}  // namespace

Engine::Image MakeWheelFace() {
    constexpr float kSize = float(kWheelFaceSize);
    constexpr float kC = kSize * 0.5f;
    constexpr float kOuter = kC - 2.0f;          // the rim's outer edge
    constexpr float kRimInner = kOuter - 30.0f;  // where the slices end
    constexpr float kSliceAngle = 2.0f * kPi / kWheelFaceSlices;
    Canvas canvas(kWheelFaceSize, kWheelFaceSize);
    canvas.PaintAll([&](float x, float y) {
        const float dx = x - kC, dy = y - kC;
        const float r = Length(dx, dy);
        // Pixels beyond the soft outer edge are left empty, which skips the angle and colour work
        // for the corners.
        if (r > kOuter + 1.0f) return kNone;
        const float cover = Coverage(r - kOuter);
        if (r > kRimInner) {
            // the rim: polished gold with a dark groove on each side
            const float t = (r - kRimInner) / (kOuter - kRimInner);
            Rgba c = Mix(Hex(0xffe07a), Hex(0xc9820e), Clamp01((dy / kOuter + 1.0f) * 0.5f));
            // Half a sine wave across the rim, from 0.8 at both sides to 1.2 in the middle, gives
            // it a rounded look.
            c = Shade(c, 0.8f + 0.4f * std::sin(t * kPi));
            if (t < 0.12f || t > 0.9f) c = Mix(c, kInk, 0.7f);
            return Fade(c, cover);
        }
        const float a = AngleFromUp(dx, dy);
        // slice k spans k +- half a slice
        const float s = a / kSliceAngle + 0.5f;
        // The half slice added above centres slice 0 on straight up. The last half slice before a
        // full turn then lands on index kWheelFaceSlices, and the modulo brings it back to 0.
        const int k = int(FastFloor(s)) % kWheelFaceSlices;
        // The angle to the nearest slice edge times the radius is an arc length, so the dividers
        // keep the same width from hub to rim.
        const float fromEdge = std::min(Fract(s), 1.0f - Fract(s)) * kSliceAngle * r;  // pixels
        // The eight colours repeat on a wheel with more slices. One slice more than a multiple of
        // eight would put the first colour next to itself where the circle closes.
        Rgba c = Hex(kSliceColours[k % 8]);
        // lighter toward the rim, a soft shade toward the hub
        c = Mix(Shade(c, 0.78f), Lighten(c, 0.12f), SmoothStep(20.0f, kRimInner, r));
        // white dividers between the slices
        c = Mix(c, Rgba{1.0f, 1.0f, 1.0f, 1.0f}, Coverage(fromEdge - 2.0f) * 0.9f);
        // a faint inner shadow under the rim
        c = Shade(c, 1.0f - 0.35f * SmoothStep(kRimInner - 14.0f, kRimInner, r));
        return c;
    });
    // studs on the rim, one at each divider
    for (int k = 0; k < kWheelFaceSlices; ++k) {
        // The half step places the stud on the edge between slice k and the next one.
        const float a = (float(k) + 0.5f) * kSliceAngle;
        const float r = (kOuter + kRimInner) * 0.5f;
        // The reverse of AngleFromUp: both signs are negative so that angles run counter-clockwise
        // from the top here too. Changing only one of them would move the studs off the dividers.
        const float cx = kC - std::sin(a) * r, cy = kC - std::cos(a) * r;
        const Box box = BoxAround(cx, cy, 9.0f);
        canvas.Fill(
            box, [&](float x, float y) { return SdCircle(x, y, cx, cy, 7.5f); }, kInk);
        canvas.Paint(box, [&](float x, float y) {
            const float d = SdCircle(x, y, cx, cy, 6.0f);
            // The highlight is centred 2 pixels up and to the left of the stud and fades out over
            // 5 pixels.
            const float hi = Clamp01(1.0f - Length(x - cx + 2.0f, y - cy + 2.0f) / 5.0f);
            return Fade(Mix(Hex(0xfff6d0), Rgba{1.0f, 1.0f, 1.0f, 1.0f}, hi), Coverage(d));
        });
    }
    return canvas.ToImage(true);
}

Engine::Image MakeWheelHub() {
    Canvas canvas(kUiIconSize, kUiIconSize);
    constexpr float kC = kN * 0.5f;
    canvas.Fill(
        BoxAround(kC, kC + 4.0f, 60.0f),
        [&](float x, float y) { return SdCircle(x, y, kC, kC + 4.0f, 52.0f); },
        Rgba{0.0f, 0.0f, 0.0f, 0.45f}, 6.0f);
    // The dark disc reaches 4 pixels past the face painted over it, which leaves the outline.
    canvas.Fill(
        BoxAround(kC, kC, 58.0f), [&](float x, float y) { return SdCircle(x, y, kC, kC, 54.0f); },
        kInk);
    canvas.Paint(BoxAround(kC, kC, 54.0f), [&](float x, float y) {
        const float d = SdCircle(x, y, kC, kC, 50.0f);
        const float t = Clamp01(y / kN);
        Rgba c = Mix(Hex(0x3a4578), Hex(0x151b36), t);
        // Inside radius 36 gold replaces the blue outright, using the same vertical gradient.
        if (Length(x - kC, y - kC) < 36.0f) c = Mix(Hex(0xffe07a), Hex(0xd98a0c), t);
        return Fade(c, Coverage(d));
    });
    Point star[10];
    StarCorners(Point{kC, kC + 1.0f}, 26.0f, 11.0f, 5, 0.0f, star);
    canvas.Fill(
        BoundsOf(star, 10, 3.0f), [&](float x, float y) { return SdPolygon(star, 10, x, y); },
        Hex(0xfff3c0));
    return canvas.ToImage();
}

Engine::Image MakeWheelPointer() {
    constexpr int kW = 96, kH = 128;
    Canvas canvas(kW, kH);
    constexpr float kCx = kW * 0.5f, kHeadY = 40.0f, kHeadR = 30.0f, kTipY = kH - 8.0f;
    // a round head narrowing to a point below it
    const Point body[3] = {{kCx - kHeadR * 0.86f, kHeadY + 14.0f},
                           {kCx + kHeadR * 0.86f, kHeadY + 14.0f},
                           {kCx, kTipY}};
    // The union of head and point. The triangle's upper corners lie just inside the circle, 25.8
    // from the centre line where the circle is about 26.5 wide, so they do not stick out at the
    // join.
    auto sdf = [&](float x, float y) {
        return std::min(SdCircle(x, y, kCx, kHeadY, kHeadR), SdPolygon(body, 3, x, y));
    };
    const Box all{0.0f, 0.0f, float(kW), float(kH)};
    // Moves the shape 2 pixels right and 4 down, and grows it by 2, for the shadow.
    canvas.Fill(
        all, [&](float x, float y) { return sdf(x - 2.0f, y - 4.0f) - 2.0f; },
        Rgba{0.0f, 0.0f, 0.0f, 0.45f}, 5.0f);
    canvas.Fill(
        all, [&](float x, float y) { return sdf(x, y) - 3.5f; }, kInk);
    canvas.Paint(all, [&](float x, float y) {
        const Rgba c = Mix(Hex(0xff6a6a), Hex(0xb81f2c), Clamp01((x - 12.0f) / (kW - 24.0f)));
        return Fade(c, Coverage(sdf(x, y)));
    });
    // the pin's gold cap
    canvas.Fill(
        BoxAround(kCx, kHeadY, 16.0f),
        [&](float x, float y) { return SdCircle(x, y, kCx, kHeadY, 12.0f); }, Hex(0xffd24a));
    canvas.Fill(
        BoxAround(kCx - 4.0f, kHeadY - 4.0f, 6.0f),
        [&](float x, float y) { return SdCircle(x, y, kCx - 4.0f, kHeadY - 4.0f, 4.0f); },
        Hex(0xfff6d0));
    return canvas.ToImage();
}

Engine::Image MakeCoinPileIcon(int coins) {
    Canvas canvas(kUiIconSize, kUiIconSize);
    // Zero and negative counts show one coin, and anything above 3 shows three, so the picture
    // stands for a rough amount and not an exact one.
    switch (std::clamp(coins, 1, 3)) {
        case 1:
            Coin(canvas, 64.0f, 60.0f, 44.0f);
            break;
        case 2:
            Coin(canvas, 46.0f, 70.0f, 34.0f);
            Coin(canvas, 82.0f, 50.0f, 34.0f);
            break;
        default:
            // The two lower coins come first so that the upper one overlaps both.
            Coin(canvas, 40.0f, 78.0f, 30.0f);
            Coin(canvas, 88.0f, 78.0f, 30.0f);
            Coin(canvas, 64.0f, 42.0f, 30.0f);
            break;
    }
    return canvas.ToImage();
}

Engine::Image MakeNoPrizeIcon() {
    Canvas canvas(kUiIconSize, kUiIconSize);
    constexpr float kC = kN * 0.5f, kR = 46.0f, kRing = 11.0f;
    const Box box = BoxAround(kC, kC, 60.0f);
    // a ring with a bar from upper left to lower right
    const Point a{kC - kR * 0.7f, kC - kR * 0.7f}, b{kC + kR * 0.7f, kC + kR * 0.7f};
    auto sdf = [&](float x, float y) {
        // The ring's centre line is at radius 46 - 5.5 = 40.5, so the band runs from 35 to 46 and
        // kR is its outer radius.
        const float ring = std::fabs(SdCircle(x, y, kC, kC, kR - kRing * 0.5f)) - kRing * 0.5f;
        return std::min(ring, DistSegment(x, y, a, b) - kRing * 0.5f);
    };
    canvas.Fill(
        box, [&](float x, float y) { return sdf(x, y - 4.0f) - 3.0f; },
        Rgba{0.0f, 0.0f, 0.0f, 0.4f}, 5.0f);
    // The same union of ring and bar, grown by 3.5, goes under the grey fill, so no outline cuts
    // across where the two meet.
    canvas.Fill(
        box, [&](float x, float y) { return sdf(x, y) - 3.5f; }, kInk);
    canvas.Paint(box, [&](float x, float y) {
        return Fade(Mix(Hex(0xc8d0e8), Hex(0x7d87a8), Clamp01(y / kN)), Coverage(sdf(x, y)));
    });
    return canvas.ToImage();
}

}  // namespace Coilrush::Art
