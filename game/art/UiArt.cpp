/*
 * Draws the interface's pictures by computation: shapes are mostly functions giving a signed
 * distance, negative inside, and their values become colour and alpha on a Canvas that ToImage
 * turns into the result. Coloured icons are built back to front, the soft shadow first and then
 * the outlined parts, because later paint covers what lies under it. Panels, bars and buttons
 * instead work out near-white shading and edge alpha together in one pass, after CheckedSize has
 * limited their sizes. Apart from constants nothing is shared between calls, so images can be
 * requested in whatever order suits the caller.
 */
#include "game/art/UiArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/art/ArtCheck.h"
#include "game/art/Raster.h"
#include "platform/log/Log.h"

namespace Coilrush::Art {
namespace {

constexpr int kMaxUiSize = 4096;  // pixels
constexpr float kN = float(kUiIconSize);
const Rgba kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Rgba kInk = Hex(0x121528);
const Rgba kClear{0.0f, 0.0f, 0.0f, 0.0f};
// The whole icon square, the default paint area. A part may pass a tighter box to save work, but
// that box has to hold the entire shape or the shape is cut off at its edge.
const Box kIconBox{0.0f, 0.0f, kN, kN};

// Brings a caller's size into lo..kMaxUiSize and logs when it had to change: with lo = 2, a width
// of 0 becomes 2 and 5000 becomes 4096. Callers must go on with the returned value. The minimum
// also keeps later divisions by a size and the radius clamps valid.
int CheckedSize(const char* what, int value, int lo) {
    if (value >= lo && value <= kMaxUiSize) return value;
    const int safe = std::clamp(value, lo, kMaxUiSize);
    Engine::Log::Warning(std::string("art: ") + what + " " + std::to_string(value) +
                         " out of range, using " + std::to_string(safe));
    return safe;
}

// -1..1: how much the edge near (x, y) faces the light from the upper left, fading to 0 at
// `width` pixels inside the shape.
template <class SdfFn>
float EdgeLight(SdfFn& sdf, float x, float y, float d, float width) {
    // Central differences give the direction in which the distance grows, which is the outward
    // direction of the nearest edge. This costs four more calls of sdf for a pixel, so sdf should
    // stay cheap.
    const float gx = sdf(x + 1.0f, y) - sdf(x - 1.0f, y);
    const float gy = sdf(x, y + 1.0f) - sdf(x, y - 1.0f);
    // The floor prevents a division by zero where the differences cancel out, as at the exact
    // centre of a circle.
    const float len = std::max(Length(gx, gy), 1e-4f);
    // (-0.6, -0.8) has length 1 and y grows downward, so a top edge facing (0, -1) gets 0.8, a
    // left edge 0.6, and an edge facing the lower right (0.6, 0.8) gets -1.
    const float lit = (gx * -0.6f + gy * -0.8f) / len;
    return lit * (1.0f - SmoothStep(0.0f, width, -d));
}

// Soft shadow of an icon's silhouette, a few pixels below it.
template <class SdfFn>
void IconShadow(Canvas& canvas, SdfFn&& sdf, Box box = kIconBox, float outline = 3.0f) {
    // Room for the 3 pixel default outline, the 6 pixel soft edge and the 4 pixel drop: 3 + 6 = 9
    // fits the 10 at the sides, 9 + 4 = 13 fits the 14 below, and 9 - 4 = 5 fits the 6 above.
    // Raise these margins together with any of those values.
    box = Box{box.x0 - 10.0f, box.y0 - 6.0f, box.x1 + 10.0f, box.y1 + 14.0f};
    // Sampling the shape at y - 4 moves it 4 pixels down. Subtracting the outline grows it, so the
    // shadow matches the outlined silhouette and not just the coloured part.
    canvas.Fill(
        box, [&](float x, float y) { return sdf(x, y - 4.0f) - outline; },
        Rgba{0.0f, 0.0f, 0.0f, 0.4f}, 6.0f);
}

// One coloured part of an icon: the fill from fill(x, y, d) ringed by a dark outline that
// reaches `outline` pixels beyond the shape.
template <class SdfFn, class FillFn>
void IconPart(Canvas& canvas, SdfFn&& sdf, FillFn&& fill, float outline = 3.0f,
              Box box = kIconBox) {
    // The shape grows by the outline, and the 2 extra pixels leave room for its soft edge.
    box = Box{box.x0 - outline - 2.0f, box.y0 - outline - 2.0f, box.x1 + outline + 2.0f,
              box.y1 + outline + 2.0f};
    canvas.Paint(box, [&](float x, float y) {
        const float d = sdf(x, y);
        if (d > outline + 1.0f) return kClear;
        // The fill is asked for up to 1 pixel outside the shape because the blend into ink is
        // centred on the edge: pure fill at d = -0.5, half and half at 0, pure ink from 0.5 on. A
        // fill function must therefore cope with small positive d.
        const Rgba inner = d < 1.0f ? fill(x, y, d) : kInk;
        return Fade(Mix(inner, kInk, Clamp01(d + 0.5f)), Coverage(d - outline));
    });
}

// White shape at full alpha.
template <class SdfFn>
void WhiteShape(Canvas& canvas, SdfFn&& sdf, float alpha = 1.0f, Box box = kIconBox) {
    canvas.Fill(Box{box.x0 - 2.0f, box.y0 - 2.0f, box.x1 + 2.0f, box.y1 + 2.0f}, sdf,
                Fade(kWhite, alpha));
}

// booster icons

Engine::Image Magnifier() {
    // The handle goes down before the rim so that the rim hides its inner end, and the lens before
    // the rim so that the rim's outline covers the lens edge.
    Canvas canvas(kUiIconSize, kUiIconSize);
    constexpr float kCx = 54.0f, kCy = 54.0f, kR = 30.0f, kRim = 7.0f;
    const Point handleA{kCx + 26.0f, kCy + 26.0f};
    const Point handleB{106.0f, 106.0f};
    auto handle = [&](float x, float y) { return DistSegment(x, y, handleA, handleB) - 9.0f; };
    auto rim = [&](float x, float y) { return std::fabs(SdCircle(x, y, kCx, kCy, kR)) - kRim; };
    // The rim's inner edge lies at radius 30 - 7 = 23. The lens reaches 23.5, and this half pixel
    // of overlap keeps a gap from showing between the two.
    auto glass = [&](float x, float y) { return SdCircle(x, y, kCx, kCy, kR - kRim + 0.5f); };
    // The lens is part of the silhouette so that the shadow is a full disc and not a ring with a
    // hole.
    IconShadow(canvas, [&](float x, float y) {
        return std::min({handle(x, y), rim(x, y), glass(x, y)});
    });
    IconPart(canvas, handle, [&](float x, float y, float d) {
        return Shade(Hex(0xff9f1a), 1.0f + 0.35f * EdgeLight(handle, x, y, d, 6.0f));
    });
    canvas.Paint(kIconBox, [&](float x, float y) {
        const float d = glass(x, y);
        // u and v are offsets from the lens centre in units of kR, so u + v runs along the
        // diagonal from the upper left to the lower right.
        const float u = (x - kCx) / kR;
        const float v = (y - kCy) / kR;
        Rgba c = Mix(Hex(0xbdf0ff), Hex(0x46b8ff), Clamp01(0.5f + 0.5f * (u + v)));
        const float arc = std::fabs(Length(u + 0.12f, v + 0.12f) - 0.5f);
        // The gleam is an arc of radius 0.5 * 30 = 15 pixels. Multiplying by kR turns the unit
        // distance back into pixels, as Coverage needs, and the factor with -(u + v) leaves only
        // the upper left half visible.
        c = Mix(c, kWhite, Coverage((arc - 0.06f) * kR) * Clamp01(-(u + v) * 1.5f) * 0.9f);
        return Fade(c, Coverage(d) * 0.85f);
    });
    IconPart(canvas, rim, [&](float x, float y, float d) {
        return Shade(Hex(0xe9eef8), 0.85f + 0.3f * EdgeLight(rim, x, y, d, 5.0f));
    });
    // "Zoom out": a minus inside the lens.
    auto minus = [&](float x, float y) { return SdRoundBox(x, y, kCx, kCy, 13.0f, 3.5f, 3.0f); };
    IconPart(
        canvas, minus, [](float, float, float) { return kWhite; }, 2.5f);
    return canvas.ToImage();
}

Engine::Image Magnet() {
    Canvas canvas(kUiIconSize, kUiIconSize);
    constexpr float kCx = 64.0f, kCy = 56.0f, kR = 30.0f, kHalf = 13.0f, kEnd = 104.0f,
                    kTip = 86.0f;
    // A ring above kCy joined to two straight legs below. At y = kCy both formulas give the same
    // distance, so there is no step at the join as long as they share kR and kHalf.
    auto magnet = [&](float x, float y) {
        if (y <= kCy) return std::fabs(SdCircle(x, y, kCx, kCy, kR)) - kHalf;
        // The outer absolute value folds the left leg onto the right one through the inner one, so
        // a single formula serves both: x = 34 and x = 94 give -13, the middle of a leg, and x =
        // 64 gives 17, the gap between them.
        const float leg = std::fabs(std::fabs(x - kCx) - kR) - kHalf;
        // Taking the larger distance intersects the endless legs with the half plane above kEnd,
        // which gives them flat ends.
        return std::max(leg, y - kEnd);
    };
    IconShadow(canvas, magnet);
    IconPart(canvas, magnet, [&](float x, float y, float d) {
        // Round bar shading: bright along the middle of the bar, darker at its sides.
        const float across = Clamp01(-d / kHalf);
        const bool tip = y > kTip;
        Rgba c = tip ? Hex(0xdfe4ee) : Hex(0xff3b3b);
        // The root makes the bar brighten quickly from its sides: the factor is 0.7 at the edge,
        // 0.9 a quarter of the way in and 1.1 along the middle.
        c = Shade(c, 0.7f + 0.4f * std::sqrt(across));
        c = Shade(c, 1.0f + 0.3f * EdgeLight(magnet, x, y, d, 5.0f));
        // A dark seam where the red meets the silver poles.
        const float seam = Coverage(std::fabs(y - kTip) - 1.2f);
        return Mix(c, kInk, seam);
    });
    // Little field sparks below the poles.
    for (float side : {-1.0f, 1.0f}) {
        const float px = kCx + side * kR;
        // Two short strokes start 7 pixels to either side of the pole's centre and spread 3 pixels
        // further apart on their way down. The subtraction gives them a radius of 1.8 pixels.
        auto spark = [&](float x, float y) {
            return std::min(DistSegment(x, y, Point{px - 7.0f, kEnd + 9.0f},
                                        Point{px - 10.0f, kEnd + 16.0f}),
                            DistSegment(x, y, Point{px + 7.0f, kEnd + 9.0f},
                                        Point{px + 10.0f, kEnd + 16.0f})) -
                   1.8f;
        };
        WhiteShape(canvas, spark, 0.9f);
    }
    return canvas.ToImage();
}

Engine::Image StarBadge() {
    Canvas canvas(kUiIconSize, kUiIconSize);
    constexpr float kCx = 64.0f, kCy = 56.0f;
    // Ribbon tails hang below the rosette.
    const Point left[4] = {{46.0f, 80.0f}, {60.0f, 86.0f}, {50.0f, 118.0f}, {40.0f, 106.0f}};
    const Point right[4] = {{82.0f, 80.0f}, {68.0f, 86.0f}, {78.0f, 118.0f}, {88.0f, 106.0f}};
    auto ribbons = [&](float x, float y) {
        return std::min(SdPolygon(left, 4, x, y), SdPolygon(right, 4, x, y));
    };
    auto rosette = [&](float x, float y) {
        const float dx = x - kCx;
        const float dy = y - kCy;
        // The cosine gives 14 scallops, with a radius between 36.8 and 43.2, which stays within
        // the 44 of the medal box. A larger wave needs a larger box.
        const float r = 40.0f + 3.2f * std::cos(std::atan2(dy, dx) * 14.0f);
        return Length(dx, dy) - r;
    };
    const Box medal = BoxAround(kCx, kCy, 44.0f);
    // The bounds of the left tail are enough here: the right one covers the same rows, 80 to 118,
    // and its columns lie within the medal's box.
    IconShadow(
        canvas, [&](float x, float y) { return std::min(ribbons(x, y), rosette(x, y)); },
        Union(medal, BoundsOf(left, 4, 0.0f)));
    // The tails are painted before the rosette, which then hides their upper ends.
    IconPart(
        canvas, ribbons,
        [&](float x, float y, float d) {
            return Shade(Hex(0x2f7bff), 0.9f + 0.3f * EdgeLight(ribbons, x, y, d, 4.0f));
        },
        3.0f, Union(BoundsOf(left, 4, 0.0f), BoundsOf(right, 4, 0.0f)));
    IconPart(
        canvas, rosette,
        [&](float x, float y, float d) {
            const float r = Length(x - kCx, y - kCy);
            Rgba c = Mix(Hex(0xffe066), Hex(0xf29a0c), Clamp01((y - 16.0f) / 80.0f));
            // An inner groove separates the scalloped edge from the medal's face.
            c = Shade(c, 1.0f - 0.3f * Coverage(std::fabs(r - 31.0f) - 1.5f));
            return Shade(c, 1.0f + 0.35f * EdgeLight(rosette, x, y, d, 5.0f));
        },
        3.0f, medal);
    Point star[10];
    // Five points need an array of ten corners, outer and inner ones in turn. The centre sits 1.5
    // pixels below the medal's.
    StarCorners(Point{kCx, kCy + 1.5f}, 23.0f, 10.0f, 5, 0.0f, star);
    // Subtracting 1 grows the star and rounds its corners; BoundsOf below gets the same margin of
    // 1.
    auto starSdf = [&](float x, float y) { return SdPolygon(star, 10, x, y) - 1.0f; };
    IconPart(
        canvas, starSdf,
        [&](float x, float y, float d) {
            return Shade(kWhite, 0.92f + 0.08f * EdgeLight(starSdf, x, y, d, 4.0f));
        },
        2.0f, BoundsOf(star, 10, 1.0f));
    return canvas.ToImage();
}

Engine::Image LightningBolt() {
    Canvas canvas(kUiIconSize, kUiIconSize);
    const Point bolt[7] = {{76.0f, 8.0f},  {32.0f, 70.0f}, {60.0f, 70.0f}, {44.0f, 120.0f},
                           {98.0f, 50.0f}, {70.0f, 50.0f}, {90.0f, 8.0f}};
    // The 1.5 pixels taken off round the sharp corners. The margin of 2 in the bounds below has to
    // stay at least that large.
    auto sdf = [&](float x, float y) { return SdPolygon(bolt, 7, x, y) - 1.5f; };
    const Box box = BoundsOf(bolt, 7, 2.0f);
    IconShadow(canvas, sdf, box);
    IconPart(
        canvas, sdf,
        [&](float x, float y, float d) {
            Rgba c = Mix(Hex(0xfff27a), Hex(0xffa21a), Clamp01((y - 8.0f) / 112.0f));
            return Shade(c, 1.0f + 0.35f * EdgeLight(sdf, x, y, d, 6.0f));
        },
        3.0f, box);
    return canvas.ToImage();
}

// white icons

// A teardrop with its tip up: bottom at `bottom`, tip at `top`, widest half width `halfWidth`.
void Teardrop(Point* out, int count, float cx, float top, float bottom, float halfWidth,
              float lean) {
    for (int i = 0; i < count; ++i) {
        // t goes once round the outline, starting at the tip (t = 0) and passing the bottom at
        // half a turn. The last point stops short of the first, so no corner is doubled.
        const float t = 6.2831853f * float(i) / float(count);
        const float along = (std::cos(t) + 1.0f) * 0.5f;  // 1 at the tip, 0 at the bottom
        // The power narrows the drop toward the tip. t * 0.5 stays within half a turn, so its sine
        // is not negative and the fractional power is defined. The product peaks at about 0.73, so
        // a halfWidth of 40 gives roughly 29 pixels to each side.
        const float side = std::sin(t) * std::pow(std::sin(t * 0.5f), 1.3f);
        // The lean is squared so that the bend gathers near the tip: all of it at the top, a
        // quarter at half height, none at the bottom.
        out[i] =
            Point{cx + side * halfWidth + lean * along * along, bottom - along * (bottom - top)};
    }
}

}  // namespace

Engine::Image MakeRoundedPanel(int width, int height, int radius) {
    width = CheckedSize("panel width", width, 2);
    height = CheckedSize("panel height", height, 2);
    // A radius above half the shorter side would make the corners overlap. The limit also means
    // the top and bottom gradients below cannot run into each other.
    const float r = float(std::clamp(radius, 0, std::min(width, height) / 2));
    const float hw = float(width) * 0.5f;
    const float hh = float(height) * 0.5f;
    Canvas canvas(width, height);
    canvas.PaintAll([&](float x, float y) {
        // The box stops half a pixel short of the image border so that the soft edge has room
        // inside the image.
        const float d = SdRoundBox(x, y, hw, hh, hw - 0.5f, hh - 0.5f, r);
        // The gradient runs through the corner rows only, so a nine-slice stretch keeps it.
        const float top = Clamp01(y / std::max(r, 1.0f));
        // A radius of 0 would divide by zero, so the gradient is at least one pixel high.
        const float bottom = Clamp01((float(height) - y) / std::max(r, 1.0f));
        // Brightness is about 0.96 in the top row, 0.9 through the middle and 0.84 in the bottom
        // row.
        float k = 0.9f + 0.06f * (1.0f - top) - 0.06f * (1.0f - bottom);
        // Within 2.5 pixels of the edge the shade rises to full white, which forms the light rim.
        k = Lerp(k, 1.0f, 1.0f - SmoothStep(0.0f, 2.5f, -d));
        return Fade(Shade(kWhite, k), Coverage(d));
    });
    return canvas.ToImage();
}

Engine::Image MakeProgressBar(int width, int height) {
    width = CheckedSize("bar width", width, 4);
    height = CheckedSize("bar height", height, 4);
    const float hw = float(width) * 0.5f;
    const float hh = float(height) * 0.5f;
    // Half the shorter side is the largest radius possible, so the ends become half circles.
    const float r = std::min(hw, hh);
    Canvas canvas(width, height);
    canvas.PaintAll([&](float x, float y) {
        const float d = SdRoundBox(x, y, hw, hh, hw - 0.5f, hh - 0.5f, r);
        // The shading follows a fraction of the height, so the bands scale with the bar.
        const float v = y / float(height);  // 0 at the top
        // a bright band in the upper third, a little shade toward the bottom
        float k =
            0.86f + 0.14f * (1.0f - SmoothStep(0.15f, 0.45f, v)) - 0.1f * SmoothStep(0.6f, 1.0f, v);
        // The rim is lifted only halfway to white, so the banding still shows in it: 0.76 at the
        // bottom edge becomes 0.88.
        k = Lerp(k, 1.0f, 0.5f * (1.0f - SmoothStep(0.0f, 2.0f, -d)));
        return Fade(Shade(kWhite, k), Coverage(d));
    });
    return canvas.ToImage();
}

Engine::Image MakeButton(int width, int height, int radius) {
    width = CheckedSize("button width", width, 4);
    height = CheckedSize("button height", height, 4);
    const float r = float(std::clamp(radius, 0, std::min(width, height) / 2));
    const float hw = float(width) * 0.5f;
    const float hh = float(height) * 0.5f;
    // A tenth of the height, but no more than 0.6 of the radius and no less than 2 pixels. Height
    // 100 with radius 20 gives 10, with radius 10 it gives 6, and with radius 0 it gives 2.
    const float lip = std::max(2.0f, std::min(float(height) * 0.1f, r * 0.6f));
    Canvas canvas(width, height);
    canvas.PaintAll([&](float x, float y) {
        const float outer = SdRoundBox(x, y, hw, hh, hw - 0.5f, hh - 0.5f, r);
        // The face sits on a darker base that shows as a lip along the bottom.
        const float face =
            SdRoundBox(x, y, hw, hh - lip * 0.5f, hw - 0.5f, hh - 0.5f - lip * 0.5f, r);
        // Shading changes only within the corner rows, so a nine-slice stretch keeps it.
        const float top = Clamp01(y / std::max(r, 1.0f));
        // Measured from the bottom of the face, not of the image; rows in the lip go negative and
        // are clamped to 0.
        const float bottom = Clamp01((float(height) - lip - y) / std::max(r, 1.0f));
        Rgba c =
            Shade(kWhite, 0.93f + 0.07f * (1.0f - top) * (1.0f - top) - 0.06f * (1.0f - bottom));
        // Where the face has no coverage the darker base shows through. The face has the same top
        // edge as the base but ends one lip higher.
        c = Mix(Shade(kWhite, 0.62f), c, Coverage(face));
        // Darkens the last 1.5 pixels before the silhouette so that the button keeps a border on
        // light backgrounds.
        c = Mix(c, Shade(kWhite, 0.55f), SmoothStep(-1.5f, 0.0f, outer) * 0.6f);
        return Fade(c, Coverage(outer));
    });
    return canvas.ToImage();
}

Engine::Image MakeCircle(int size) {
    size = CheckedSize("circle size", size, 2);
    const float half = float(size) * 0.5f;
    Canvas canvas(size, size);
    canvas.Fill(
        Box{0.0f, 0.0f, float(size), float(size)},
        [&](float x, float y) { return SdCircle(x, y, half, half, half - 0.5f); }, kWhite);
    return canvas.ToImage();
}

Engine::Image MakeRingImage(int size, float thickness) {
    size = CheckedSize("ring size", size, 2);
    const float half = float(size) * 0.5f;
    // Written as a negated comparison so that NaN, which fails any comparison, is replaced too.
    if (!(thickness > 0.0f) || thickness > half) {
        Engine::Log::Warning("art: ring thickness " + std::to_string(thickness) +
                             " out of range, using a tenth of the size");
        thickness = std::max(1.0f, half * 0.2f);
    }
    // The centre line of the band, placed so that its outer edge ends half a pixel inside the
    // image. Size 100 and thickness 10 give 44.5, a ring from radius 39.5 to 49.5.
    const float mid = half - 0.5f - thickness * 0.5f;
    Canvas canvas(size, size);
    canvas.Fill(
        Box{0.0f, 0.0f, float(size), float(size)},
        [&](float x, float y) {
            return std::fabs(SdCircle(x, y, half, half, mid)) - thickness * 0.5f;
        },
        kWhite);
    return canvas.ToImage();
}

Engine::Image MakeArrowImage(int size) {
    size = CheckedSize("arrow size", size, 8);
    const float s = float(size);
    Canvas canvas(size, size);
    // A chevron-backed triangle: tip at the top, the base a little above the bottom.
    const float tipY = s * 0.08f, baseY = s * 0.86f, notchY = s * 0.68f, half = s * 0.42f;
    const float cx = s * 0.5f;
    // A yes or no test in place of a distance, so the edge gets no blended alpha here. For size
    // 100 the tip is at y = 8 and the base at 86. At y = 47 the half width is 21, and (50, 70) is
    // outside because the notch begins at 68 on the centre line.
    auto inside = [&](float x, float y) {
        if (y < tipY || y > baseY) return false;
        const float edge = (y - tipY) / (baseY - tipY) * half;  // half-width at this height
        if (std::fabs(x - cx) > edge) return false;
        // the notch in the base: below the line from the notch to the base corners
        const float notch = notchY + (baseY - notchY) * std::fabs(x - cx) / half;
        return y < notch;
    };
    canvas.PaintAll([&](float x, float y) {
        if (inside(x, y)) {
            // a dark rim: the pixel is inside but a neighbour two pixels off is not
            const bool rim = !inside(x - 2.5f, y) || !inside(x + 2.5f, y) || !inside(x, y - 2.5f) ||
                             !inside(x, y + 2.5f);
            // The offsets behind the rim are fixed pixels, so the rim takes up a larger share of a
            // small arrow.
            return rim ? kInk : kWhite;
        }
        return kClear;
    });
    return canvas.ToImage();
}

Engine::Image MakeRoundedFrame(int width, int height, int radius, float thickness) {
    width = CheckedSize("frame width", width, 4);
    height = CheckedSize("frame height", height, 4);
    const float hw = float(width) * 0.5f;
    const float hh = float(height) * 0.5f;
    const float r = float(std::clamp(radius, 0, std::min(width, height) / 2));
    if (!(thickness > 0.0f) || thickness > std::min(hw, hh)) {
        Engine::Log::Warning("art: frame thickness " + std::to_string(thickness) +
                             " out of range, using 2 pixels");
        thickness = 2.0f;
    }
    Canvas canvas(width, height);
    canvas.PaintAll([&](float x, float y) {
        const float d = SdRoundBox(x, y, hw, hh, hw - 0.5f, hh - 0.5f, r);
        // The band is centred half a thickness inside the outline. With thickness 4 it covers d
        // from -4 to 0, so widening it grows inward and leaves the outer size alone.
        return Fade(kWhite, Coverage(std::fabs(d + thickness * 0.5f) - thickness * 0.5f));
    });
    return canvas.ToImage();
}

// The default covers ID 3. If kBoosterIconCount is raised without a new case here, the added ID
// shows the bolt as well.
Engine::Image MakeBoosterIcon(int boosterID) {
    switch (CheckedIndex("booster icon", boosterID, kBoosterIconCount)) {
        case 0:
            return Magnifier();
        case 1:
            return Magnet();
        case 2:
            return StarBadge();
        default:
            return LightningBolt();
    }
}

Engine::Image MakeBoostButtonIcon() {
    Canvas canvas(kUiIconSize, kUiIconSize);
    constexpr int kPoints = 32;
    Point outer[kPoints];
    Point tongue[kPoints];
    Point inner[kPoints];
    Teardrop(outer, kPoints, 66.0f, 8.0f, 118.0f, 40.0f, -6.0f);
    Teardrop(tongue, kPoints, 38.0f, 40.0f, 104.0f, 16.0f, -8.0f);
    Teardrop(inner, kPoints, 64.0f, 52.0f, 108.0f, 20.0f, 4.0f);
    // The 2 pixel margin matters: beyond it the tongue is too far away to affect the soft edge, so
    // leaving it out of the distance makes no visible seam.
    const Box tongueBox = BoundsOf(tongue, kPoints, 2.0f);
    WhiteShape(
        canvas,
        [&](float x, float y) {
            const float d = SdPolygon(outer, kPoints, x, y);
            // The tongue only matters where it is near; skip its polygon elsewhere.
            if (x < tongueBox.x0 || x > tongueBox.x1 || y < tongueBox.y0 || y > tongueBox.y1)
                return d;
            return std::min(d, SdPolygon(tongue, kPoints, x, y));
        },
        1.0f, Union(BoundsOf(outer, kPoints, 0.0f), tongueBox));
    // The inner flame is a see-through core so the tint shows a hot centre; compositing only
    // adds coverage, so the core is cut from the finished pixels.
    Engine::Image image = canvas.ToImage();
    // The core lies well within the icon, so the loops below index the image without checking
    // bounds. Moving or enlarging the inner flame has to keep it there.
    const Box core = BoundsOf(inner, kPoints, 2.0f);
    for (int y = int(core.y0); y < int(core.y1); ++y) {
        for (int x = int(core.x0); x < int(core.x1); ++x) {
            // The half pixel samples the centre of the pixel.
            const float d = SdPolygon(inner, kPoints, float(x) + 0.5f, float(y) + 0.5f);
            const float hole = Coverage(d);
            std::uint8_t* p = image.At(x, y);
            // Only alpha changes. Inside the core it falls to 45 percent, so 255 becomes 115, with
            // 0.5 added to round to nearest; where hole is 0 the value stays as it was.
            p[3] = std::uint8_t(float(p[3]) * (1.0f - 0.55f * hole) + 0.5f);
        }
    }
    return image;
}

Engine::Image MakeSoundIcon(bool on) {
    Canvas canvas(kUiIconSize, kUiIconSize);
    const Point speaker[6] = {{24.0f, 50.0f}, {42.0f, 50.0f}, {64.0f, 30.0f},
                              {64.0f, 98.0f}, {42.0f, 78.0f}, {24.0f, 78.0f}};
    WhiteShape(
        canvas, [&](float x, float y) { return SdPolygon(speaker, 6, x, y) - 3.0f; }, 1.0f,
        BoundsOf(speaker, 6, 4.0f));
    if (on) {
        for (float radius : {20.0f, 36.0f}) {
            WhiteShape(
                canvas,
                [&](float x, float y) {
                    const float dx = x - 60.0f;
                    const float dy = y - 64.0f;
                    const float ring = std::fabs(Length(dx, dy) - radius) - 4.5f;
                    // Keep only the arc within 48 degrees of +x, with round ends.
                    const float angle = std::fabs(std::atan2(dy, dx));
                    const float limit = 0.84f;
                    if (angle <= limit) return ring;
                    // Past the limit the nearest point of the arc is one of its ends. The sign of
                    // dy picks the upper or lower one, and the distance to it draws the round cap
                    // with the stroke's own half width.
                    const Point end{60.0f + std::cos(limit) * radius,
                                    64.0f + (dy < 0 ? -1.0f : 1.0f) * std::sin(limit) * radius};
                    return Length(x - end.x, y - end.y) - 4.5f;
                },
                1.0f,
                Box{60.0f, 64.0f - radius - 6.0f, 60.0f + radius + 6.0f, 64.0f + radius + 6.0f});
        }
    } else {
        WhiteShape(canvas, [&](float x, float y) {
            return std::min(DistSegment(x, y, Point{80.0f, 50.0f}, Point{106.0f, 78.0f}),
                            DistSegment(x, y, Point{106.0f, 50.0f}, Point{80.0f, 78.0f})) -
                   5.0f;
        });
    }
    return canvas.ToImage();
}

Engine::Image MakeMusicIcon(bool on) {
    const float ca = std::cos(-0.35f);
    const float sa = std::sin(-0.35f);
    auto head = [&](float x, float y, float cx, float cy) {
        // Turns the point into the note head's tilted axes, so that the ellipse below can be
        // measured along x and y.
        const float px = (x - cx) * ca - (y - cy) * sa;
        const float py = (x - cx) * sa + (y - cy) * ca;
        // Zero exactly on the ellipse but only an estimate elsewhere. Scaling by the short radius
        // makes it right along the short axis and too small along the long one, which is close
        // enough for a soft edge.
        return (Length(px / 15.0f, py / 10.5f) - 1.0f) * 10.5f;
    };
    const Point beam[4] = {{50.0f, 22.0f}, {104.0f, 12.0f}, {104.0f, 28.0f}, {50.0f, 38.0f}};
    // The second head and stem are the first ones moved by (54, -10), and the beam has the same
    // slope, so these numbers must change together.
    auto notes = [&](float x, float y) {
        float d = std::min(head(x, y, 38.0f, 96.0f), head(x, y, 92.0f, 86.0f));
        d = std::min(d, SdRoundBox(x, y, 50.0f, 62.0f, 3.5f, 36.0f, 1.0f));
        d = std::min(d, SdRoundBox(x, y, 104.0f, 52.0f, 3.5f, 36.0f, 1.0f));
        return std::min(d, SdPolygon(beam, 4, x, y));
    };
    const Point slashA{18.0f, 18.0f};
    const Point slashB{110.0f, 110.0f};
    Canvas canvas(kUiIconSize, kUiIconSize);
    canvas.Paint(kIconBox, [&](float x, float y) {
        float alpha = Coverage(notes(x, y));
        if (!on) {
            // A slash with a clear gap around it.
            const float s = DistSegment(x, y, slashA, slashB);
            // The notes vanish within 9 pixels of the slash's centre line while the slash fills 5,
            // which leaves a gap of about 4 on each side. Both go into one alpha because a later
            // layer could not remove coverage.
            alpha = std::max(alpha * Clamp01(s - 9.0f), Coverage(s - 5.0f));
        }
        return Fade(kWhite, alpha);
    });
    return canvas.ToImage();
}

Engine::Image MakeMinimapFrame() {
    constexpr float kHalf = kMinimapFrameSize * 0.5f;
    constexpr float kRadius = 22.0f;
    constexpr float kBorder = 5.0f;
    Canvas canvas(kMinimapFrameSize, kMinimapFrameSize);
    auto outer = [&](float x, float y) {
        return SdRoundBox(x, y, kHalf, kHalf, kHalf - 1.0f, kHalf - 1.0f, kRadius);
    };
    // Inside: a faint dark backing that deepens toward the border, like an inset screen.
    canvas.PaintAll([&](float x, float y) {
        // Zero at the inner edge of the border and negative further in. The backing's alpha rises
        // from 0.3 to 0.65 over the last 10 pixels before that edge.
        const float inner = outer(x, y) + kBorder;
        const float depth = 0.3f + 0.35f * (1.0f - SmoothStep(0.0f, 10.0f, -inner));
        return Fade(Hex(0x0a0c16), depth * Coverage(inner + 1.0f));
    });
    canvas.PaintAll([&](float x, float y) {
        const float d = outer(x, y);
        // The larger of the two distances keeps only the band between d = -5 and d = 0, which is
        // the border itself.
        return Fade(kWhite, Coverage(std::max(d, -(d + kBorder))));
    });
    return canvas.ToImage();
}

}  // namespace Coilrush::Art
