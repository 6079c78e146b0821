#include "game/art/HudIcons.h"

#include <algorithm>
#include <cmath>

#include "game/art/Raster.h"
#include "game/art/UiArt.h"

namespace Coilrush::Art {
namespace {

constexpr float kN = float(kUiIconSize);
const Rgba kInk = Hex(0x121528);
const Rgba kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Box kIconBox{0.0f, 0.0f, kN, kN};
constexpr float kOutline = 3.5f;  // pixels of dark rim around every part

// How much a point near a shape's edge faces the light from the upper left: -1..1, fading to 0
// deeper inside than `width` pixels.
template <class SdfFn>
float Rim(SdfFn& sdf, float x, float y, float d, float width) {
    const float gx = sdf(x + 1.0f, y) - sdf(x - 1.0f, y);
    const float gy = sdf(x, y + 1.0f) - sdf(x, y - 1.0f);
    const float len = std::max(Length(gx, gy), 1e-4f);
    return (gx * -0.6f + gy * -0.8f) / len * (1.0f - SmoothStep(0.0f, width, -d));
}

// A soft drop shadow under the whole silhouette.
template <class SdfFn>
void Shadow(Canvas& canvas, SdfFn&& sdf) {
    canvas.Fill(
        kIconBox, [&](float x, float y) { return sdf(x, y - 4.0f) - kOutline; },
        Rgba{0.0f, 0.0f, 0.0f, 0.45f}, 6.0f);
}

// A part filled by fill(x, y, d), ringed by the dark outline.
template <class SdfFn, class FillFn>
void Part(Canvas& canvas, SdfFn&& sdf, FillFn&& fill, float outline = kOutline) {
    canvas.Paint(kIconBox, [&](float x, float y) {
        const float d = sdf(x, y);
        if (d > outline + 1.0f) return Rgba{0.0f, 0.0f, 0.0f, 0.0f};
        const Rgba inner = d < 1.0f ? fill(x, y, d) : kInk;
        return Fade(Mix(inner, kInk, Clamp01(d + 0.5f)), Coverage(d - outline));
    });
}

// Polished metal: a vertical gradient, a highlight toward the light and a darker side.
Rgba Metal(Rgba light, Rgba dark, float x, float y, float rim) {
    Rgba c = Mix(light, dark, Clamp01(y / kN * 1.2f));
    // a vertical streak of shine left of the middle
    c = Mix(c, kWhite, 0.45f * Clamp01(1.0f - std::fabs(x - 50.0f) / 7.0f));
    return Shade(c, 1.0f + 0.35f * rim);
}

}  // namespace

Engine::Image MakeTrophyIcon() {
    Canvas canvas(kUiIconSize, kUiIconSize);
    const Rgba gold = Hex(0xffd84a);
    const Rgba deep = Hex(0xd4870b);
    // The cup: a bowl wide at the top that rounds into the stem.
    auto bowl = [](float x, float y) {
        const float top = 18.0f, bottom = 76.0f;
        const float t = Clamp01((y - top) / (bottom - top));
        const float half = 34.0f * std::sqrt(std::max(0.0f, 1.0f - t * t * t)) + 4.0f;
        const float side = std::fabs(x - 64.0f) - half;
        return std::max({side, top - y, y - bottom});
    };
    auto handles = [](float x, float y) {
        const float l = std::fabs(SdCircle(x, y, 30.0f, 40.0f, 15.0f)) - 4.5f;
        const float r = std::fabs(SdCircle(x, y, 98.0f, 40.0f, 15.0f)) - 4.5f;
        // only the outer halves show beside the bowl
        return std::min(x < 40.0f ? l : 1e3f, x > 88.0f ? r : 1e3f);
    };
    auto stem = [](float x, float y) { return SdRoundBox(x, y, 64.0f, 86.0f, 7.0f, 12.0f, 3.0f); };
    auto base = [](float x, float y) {
        return std::min(SdRoundBox(x, y, 64.0f, 101.0f, 22.0f, 5.0f, 3.0f),
                        SdRoundBox(x, y, 64.0f, 111.0f, 30.0f, 6.0f, 3.0f));
    };
    auto all = [&](float x, float y) {
        return std::min({bowl(x, y), handles(x, y), stem(x, y), base(x, y)});
    };
    Shadow(canvas, all);
    auto metal = [&](auto& sdf) {
        return [&](float x, float y, float d) {
            return Metal(gold, deep, x, y, Rim(sdf, x, y, d, 6.0f));
        };
    };
    Part(canvas, handles, metal(handles));
    Part(canvas, base, [&](float x, float y, float d) {
        return Metal(Hex(0x8a5a2b), Hex(0x5a3518), x, y, Rim(base, x, y, d, 4.0f));
    });
    Part(canvas, stem, metal(stem));
    Part(canvas, bowl, metal(bowl));
    // A star embossed on the bowl.
    Point star[10];
    StarCorners(Point{64.0f, 44.0f}, 15.0f, 6.5f, 5, 0.0f, star);
    canvas.Fill(
        kIconBox, [&](float x, float y) { return SdPolygon(star, 10, x, y); }, Fade(kWhite, 0.9f));
    return canvas.ToImage();
}

Engine::Image MakeEnemyHeadIcon() {
    Canvas canvas(kUiIconSize, kUiIconSize);
    // A round snake head seen from above with a bit of neck trailing down-left.
    auto neck = [](float x, float y) {
        return std::min(SdCircle(x, y, 40.0f, 96.0f, 20.0f), SdCircle(x, y, 24.0f, 112.0f, 14.0f));
    };
    auto head = [](float x, float y) { return SdCircle(x, y, 70.0f, 58.0f, 42.0f); };
    Shadow(canvas, [&](float x, float y) { return std::min(neck(x, y), head(x, y)); });
    auto skin = [&](auto& sdf, Rgba c) {
        return [&, c](float x, float y, float d) {
            Rgba k = Mix(Lighten(c, 0.25f), Shade(c, 0.7f), Clamp01(y / kN));
            return Shade(k, 1.0f + 0.4f * Rim(sdf, x, y, d, 7.0f));
        };
    };
    Part(canvas, neck, skin(neck, Hex(0xd8323c)));
    Part(canvas, head, skin(head, Hex(0xf0414b)));
    // Angry eyes: white with dark pupils under a slanted brow.
    for (float side : {-1.0f, 1.0f}) {
        const float ex = 70.0f + side * 18.0f;
        const float ey = 52.0f;
        auto eye = [&](float x, float y) {
            const float brow = (y - ey) + side * (x - ex) * 0.45f + 7.0f;  // cut off the top
            return std::max(SdCircle(x, y, ex, ey, 12.0f), -brow);
        };
        Part(
            canvas, eye, [](float, float, float) { return kWhite; }, 2.5f);
        canvas.Fill(
            kIconBox,
            [&](float x, float y) { return SdCircle(x, y, ex + side * 2.0f, ey + 4.0f, 5.5f); },
            kInk);
    }
    return canvas.ToImage();
}

Engine::Image MakeStopwatchIcon() {
    Canvas canvas(kUiIconSize, kUiIconSize);
    constexpr float kCx = 64.0f, kCy = 72.0f, kR = 44.0f;
    auto crown = [](float x, float y) {
        return std::min(SdRoundBox(x, y, 64.0f, 18.0f, 12.0f, 6.0f, 2.5f),
                        SdRoundBox(x, y, 64.0f, 26.0f, 5.0f, 5.0f, 1.0f));
    };
    auto body = [&](float x, float y) { return SdCircle(x, y, kCx, kCy, kR); };
    Shadow(canvas, [&](float x, float y) { return std::min(crown(x, y), body(x, y)); });
    Part(canvas, crown, [&](float x, float y, float d) {
        return Metal(Hex(0xe8edf5), Hex(0x9aa3b5), x, y, Rim(crown, x, y, d, 4.0f));
    });
    Part(canvas, body, [&](float x, float y, float d) {
        const float r = Length(x - kCx, y - kCy);
        // a silver case around a white face
        if (r > kR - 9.0f)
            return Metal(Hex(0xe8edf5), Hex(0x9aa3b5), x, y, Rim(body, x, y, d, 9.0f));
        return Mix(kWhite, Hex(0xdfe6f2), Clamp01((y - kCy + kR) / (2.0f * kR)));
    });
    // Hands at ten past twelve and a red sweep.
    auto hands = [&](float x, float y) {
        return std::min(DistSegment(x, y, Point{kCx, kCy}, Point{kCx, kCy - 26.0f}) - 4.0f,
                        DistSegment(x, y, Point{kCx, kCy}, Point{kCx + 18.0f, kCy - 8.0f}) - 4.0f);
    };
    canvas.Fill(kIconBox, hands, kInk);
    canvas.Fill(
        kIconBox, [&](float x, float y) { return SdCircle(x, y, kCx, kCy, 6.0f); }, Hex(0xe8343e));
    return canvas.ToImage();
}

Engine::Image MakeCoinIcon() {
    Canvas canvas(kUiIconSize, kUiIconSize);
    constexpr float kCx = 64.0f, kCy = 62.0f, kR = 50.0f;
    // The coin's edge shows below its face: the same disc, a little lower and darker.
    auto edge = [&](float x, float y) { return SdCircle(x, y, kCx, kCy + 6.0f, kR); };
    auto face = [&](float x, float y) { return SdCircle(x, y, kCx, kCy, kR); };
    Shadow(canvas, edge);
    Part(canvas, edge, [](float, float, float) { return Hex(0xb8680a); });
    Part(canvas, face, [&](float x, float y, float d) {
        const float r = Length(x - kCx, y - kCy);
        const float rim = Rim(face, x, y, d, 8.0f);
        if (r > kR - 10.0f) return Metal(Hex(0xffe27a), Hex(0xe39a12), x, y, rim);
        // the inner field, a shade deeper, lit from the other side like a pressed dip
        return Metal(Hex(0xffd23f), Hex(0xd98a0c), x, y, -0.6f * rim);
    });
    // A raised star in the middle.
    Point star[10];
    StarCorners(Point{kCx, kCy}, 25.0f, 11.0f, 5, 0.0f, star);
    auto starSdf = [&](float x, float y) { return SdPolygon(star, 10, x, y); };
    canvas.Fill(
        BoundsOf(star, 10, 4.0f), [&](float x, float y) { return starSdf(x, y + 2.0f); },
        Hex(0x9a560a, 0.8f));
    canvas.Fill(BoundsOf(star, 10, 4.0f), starSdf, Hex(0xfff3c0));
    return canvas.ToImage();
}

Engine::Image MakeLevelStarIcon() {
    Canvas canvas(kUiIconSize, kUiIconSize);
    Point star[10];
    StarCorners(Point{64.0f, 68.0f}, 60.0f, 34.0f, 5, 0.0f, star);
    // Rounded points: the polygon pulled in a little and grown back.
    auto sdf = [&](float x, float y) { return SdPolygon(star, 10, x, y) + 3.0f; };
    Shadow(canvas, sdf);
    Part(canvas, sdf, [&](float x, float y, float d) {
        Rgba c = Mix(Hex(0xffe066), Hex(0xf29a0e), Clamp01(y / kN));
        return Shade(c, 1.0f + 0.35f * Rim(sdf, x, y, d, 8.0f));
    });
    return canvas.ToImage();
}

Engine::Image MakeGearIcon() {
    Canvas canvas(kUiIconSize, kUiIconSize);
    constexpr float kC = kN * 0.5f;
    constexpr int kTeeth = 8;
    constexpr float kBody = 40.0f, kTooth = 12.0f, kHole = 17.0f;  // pixels
    // A disc with square-ish teeth (a smoothed square wave around it) and a round hole.
    auto sdf = [&](float x, float y) {
        const float dx = x - kC, dy = y - kC;
        const float r = Length(dx, dy);
        const float wave = std::cos(std::atan2(dy, dx) * static_cast<float>(kTeeth));
        const float tooth = SmoothStep(-0.25f, 0.25f, wave);
        const float outer = r - (kBody + kTooth * tooth);
        return std::max(outer * 0.8f, kHole - r);
    };
    Shadow(canvas, sdf);
    Part(canvas, sdf, [&](float x, float y, float d) {
        const Rgba c = Mix(Hex(0xf2f5ff), Hex(0xaab6d8), Clamp01(y / kN));
        return Shade(c, 1.0f + 0.3f * Rim(sdf, x, y, d, 6.0f));
    });
    return canvas.ToImage();
}

}  // namespace Coilrush::Art
