/*
 * Paints the square body and head sprites for each snake skin and answers lookups of a skin's name
 * and accent colour. PaintDisc lays down a shadow, then for each pixel asks PatternAt for a
 * Surface and passes it to LightDisc, which adds shading, glow and outline. The head gets eyes and
 * nostrils composited on top of the same disc before the canvas becomes an image. Patterns work in
 * disc units: u points right, v down, the rim is at r = 1, and `aa` is the width of one pixel.
 */
#include "game/art/SnakeSkins.h"

#include <cmath>

#include "game/art/ArtCheck.h"
#include "game/art/Raster.h"

namespace Coilrush::Art {
namespace {

// Each value has its own case in PatternAt, which has no default, so a new value without a case
// would paint plain base colour.
enum class Pattern {
    Scales,
    Stripes,
    Rings,
    Spots,
    Neon,
    Checker,
    Ember,
    TwoTone,
    Galaxy,
    Zebra,
    Aurora,
    Rosettes
};

// Besides the pattern, `base` also sets the outline colour (except for Neon), and `accent` tints
// the bounce light along the lower rim.
struct SkinStyle {
    const char* name;
    Pattern pattern;
    Rgba base;
    Rgba second;
    Rgba accent;
};

// The row position is the skin ID, so reordering rows changes what existing IDs look like. A
// missing row would still compile, leaving a null name and white colours.
constexpr SkinStyle kSkins[kSnakeSkinCount] = {
    {"Emerald", Pattern::Scales, Hex(0x1fc760), Hex(0x0b6e34), Hex(0x5dffa0)},
    {"Tiger", Pattern::Stripes, Hex(0xff8a1f), Hex(0x2a1205), Hex(0xffb347)},
    {"Ocean", Pattern::Rings, Hex(0x1a6cf0), Hex(0x8fe0ff), Hex(0x4dc3ff)},
    {"Bubblegum", Pattern::Spots, Hex(0xff4fa3), Hex(0xfff2f8), Hex(0xff8cc6)},
    {"Volt", Pattern::Neon, Hex(0x151a3a), Hex(0xffe81a), Hex(0xfff04d)},
    {"Royal", Pattern::Checker, Hex(0x7433e6), Hex(0xb99dff), Hex(0xffd24d)},
    {"Ember", Pattern::Ember, Hex(0xd91e18), Hex(0xffd84a), Hex(0xff6a3d)},
    {"Frost", Pattern::TwoTone, Hex(0xf2f8ff), Hex(0x24c4ff), Hex(0xa8ecff)},
    {"Galaxy", Pattern::Galaxy, Hex(0x23145e), Hex(0xd640ff), Hex(0xc77dff)},
    {"Zebra", Pattern::Zebra, Hex(0xf2f2f2), Hex(0x141414), Hex(0xffffff)},
    {"Aurora", Pattern::Aurora, Hex(0x4dffc3), Hex(0x0a8aa6), Hex(0x5cffd9)},
    {"Toxic", Pattern::Rosettes, Hex(0xb6f22a), Hex(0x23420b), Hex(0xd4ff4d)},
};

// What a pattern gives one point of the disc: the surface colour (lit by the shading), light the
// surface gives off itself (added after shading) and how glossy it is.
struct Surface {
    Rgba albedo;
    // LightDisc adds only the red, green and blue of this; its alpha is ignored.
    Rgba glow{0.0f, 0.0f, 0.0f, 0.0f};
    // Multiplies the strength of the white highlight; 0 would remove it.
    float gloss = 1.0f;
};

// Band edge with a soft one-pixel ramp: 1 inside a band of half width `half` around 0.
float Band(float distance, float half, float aa) {
    // Dividing by `aa` turns disc units into pixels. With half = 0.07 and aa = 0.02, a distance of
    // 0.06 gives 1, 0.07 gives 0.5 and 0.08 gives 0.
    return Coverage((distance - half) / aa);
}

// Halves round up, also below zero: 2.5 becomes 3 and -2.5 becomes -2.
float Round(float v) {
    return FastFloor(v + 0.5f);
}

// Nearest point of a hexagonal lattice with unit spacing; returns the offset to it and the gap
// to the next-nearest point (small near a cell border).
void HexNearest(float x, float y, float& ox, float& oy, float& gap) {
    // The lattice is treated as two rectangular grids, 1 wide and sqrt(3) high, the second shifted
    // by half a cell both ways. Rounding finds the nearest point in each grid, and the closer of
    // the two wins.
    constexpr float kRow = 1.7320508f;
    const float ax = x - Round(x);
    const float ay = y - Round(y / kRow) * kRow;
    const float bxr = x - 0.5f;
    const float byr = y - kRow * 0.5f;
    const float bx = bxr - Round(bxr);
    const float by = byr - Round(byr / kRow) * kRow;
    const float da = Length(ax, ay);
    const float db = Length(bx, by);
    if (da < db) {
        ox = ax;
        oy = ay;
    } else {
        ox = bx;
        oy = by;
    }
    gap = std::fabs(da - db);
}

// A centre and a radius in disc units.
struct Dot {
    float u, v, r;
};

constexpr Dot kSpots[] = {{0.0f, 0.0f, 0.24f},    {0.52f, -0.46f, 0.17f},  {-0.48f, 0.5f, 0.16f},
                          {0.56f, 0.44f, 0.13f},  {-0.54f, -0.42f, 0.15f}, {0.06f, 0.76f, 0.1f},
                          {-0.04f, -0.78f, 0.1f}, {-0.86f, 0.05f, 0.09f}};
// Positions also feed the phase of the ring breaks in PatternAt, so moving a rosette changes where
// its ring is broken.
constexpr Dot kRosettes[] = {{-0.05f, -0.02f, 0.2f}, {0.55f, -0.42f, 0.15f},  {-0.5f, 0.48f, 0.15f},
                             {0.52f, 0.5f, 0.13f},   {-0.58f, -0.45f, 0.13f}, {0.05f, 0.72f, 0.1f},
                             {0.02f, -0.74f, 0.1f}};
// The radius sets both the solid core (0.55 of it) and how fast the halo around it fades.
constexpr Dot kStars[] = {{-0.42f, -0.3f, 0.05f}, {0.35f, -0.55f, 0.035f}, {0.55f, 0.2f, 0.045f},
                          {-0.1f, 0.45f, 0.03f},  {0.1f, -0.1f, 0.06f},    {-0.6f, 0.3f, 0.035f},
                          {0.3f, 0.62f, 0.03f},   {-0.25f, -0.7f, 0.03f},  {0.72f, -0.15f, 0.03f}};

// Starts from the base colour with no glow and full gloss, so a case sets only what differs. The
// caller caps r at 1, but u and v may reach slightly past the rim.
Surface PatternAt(const SkinStyle& s, float u, float v, float r, float aa) {
    Surface out{s.base};
    switch (s.pattern) {
        case Pattern::Scales: {
            constexpr float kSize = 0.36f;
            float ox = 0.0f, oy = 0.0f, gap = 0.0f;
            HexNearest(u / kSize, v / kSize, ox, oy, gap);
            // Each scale is lit from its upper edge and darkens toward its lower rim.
            const float t = Clamp01(0.45f + oy * 0.9f + ox * 0.25f);
            out.albedo = Mix(Lighten(s.base, 0.3f), Mix(s.base, s.second, 0.55f), t);
            // The gap is in lattice units, so the pixel width is divided by kSize to match.
            const float seam = 1.0f - SmoothStep(0.0f, 0.1f + aa / kSize, gap);
            out.albedo = Mix(out.albedo, Shade(s.second, 0.7f), seam * 0.85f);
            break;
        }
        case Pattern::Stripes: {
            constexpr float kFreq = 2.6f;
            const float wave = u * kFreq + 0.35f * std::sin(v * 3.4f + 0.8f);
            // Finds how far the wave is from its nearest whole number, then returns to disc units.
            // A wave of 2.1 is 0.1 away, which is 0.038 after dividing by 2.6.
            const float d = std::fabs(Fract(wave + 0.5f) - 0.5f) / kFreq;
            // Stripes taper from a half width of 0.07 at mid-height to 0.0315 at the top and
            // bottom.
            const float half = 0.07f * (1.0f - 0.55f * std::fabs(v));
            const Rgba belly = Mix(s.base, Hex(0xffd79a), SmoothStep(0.35f, 1.0f, v) * 0.6f);
            out.albedo = Mix(belly, s.second, Band(d, half, aa));
            break;
        }
        case Pattern::Rings: {
            // Taking the smallest of the signed distances joins the shapes: two rings, at 0.285 to
            // 0.435 and 0.64 to 0.76, and a central dot of radius 0.14.
            const float d =
                std::min({std::fabs(r - 0.36f) - 0.075f, std::fabs(r - 0.7f) - 0.06f, r - 0.14f});
            out.albedo = Mix(s.base, s.second, Coverage(d / aa));
            break;
        }
        case Pattern::Spots: {
            // Starts beyond anything reachable on the disc; the minimum then merges all the spots
            // into one shape.
            float d = 10.0f;
            for (const Dot& dot : kSpots) d = std::min(d, Length(u - dot.u, v - dot.v) - dot.r);
            out.albedo = Mix(s.base, s.second, Coverage(d / aa));
            break;
        }
        case Pattern::Neon: {
            // Dark glass with a bright tube near the rim and a fainter one inside.
            out.albedo = Mix(Lighten(s.base, 0.08f), s.base, r);
            const float outer = std::fabs(r - 0.8f);
            const float inner = std::fabs(r - 0.36f);
            const float tube = Band(outer, 0.045f, aa) + 0.7f * Band(inner, 0.025f, aa);
            const float halo = 0.55f * std::exp(-outer * outer * 160.0f) +
                               0.35f * std::exp(-inner * inner * 260.0f);
            const float core = Band(outer, 0.018f, aa);
            const Rgba hot = Lighten(s.second, 0.6f * core);
            // Tube and halo overlap, so their sum is capped to keep the glow no brighter than its
            // colour.
            const float k = std::min(1.0f, tube + halo);
            out.glow = Rgba{hot.r * k, hot.g * k, hot.b * k, 0.0f};
            out.gloss = 0.7f;
            break;
        }
        case Pattern::Checker: {
            constexpr float kFreq = 2.3f;
            const float a = (u + v) * kFreq;
            const float b = (u - v) * kFreq;
            // The product changes sign wherever a or b crosses a whole number, giving a
            // checkerboard turned by 45 degrees.
            const float value = std::sin(a * 3.14159265f) * std::sin(b * 3.14159265f);
            // Scales the ramp with the pixel width so the square edges stay soft at any sprite
            // size.
            const float w = aa * kFreq * 4.0f;
            out.albedo = Mix(s.base, s.second, SmoothStep(-w, w, value));
            const float ring = Band(std::fabs(r - 0.84f), 0.04f, aa);
            out.albedo = Mix(out.albedo, Hex(0xffc93a), ring);
            break;
        }
        case Pattern::Ember: {
            const float angle = std::atan2(v, u);
            // The angle jumps by a full turn at the left side of the disc. Its multiplier must
            // stay a whole number, or a seam would show there.
            const float t = Clamp01(r + 0.07f * std::sin(angle * 5.0f + r * 7.0f));
            const Rgba mid = Hex(0xff7a1a);
            // Two ramps meet at `mid` when t = 0.5: `second` at the centre, `base` at the rim.
            out.albedo =
                t < 0.5f ? Mix(s.second, mid, t * 2.0f) : Mix(mid, s.base, t * 2.0f - 1.0f);
            // Squaring concentrates the glow in the middle: 0.35 at t = 0 but only about 0.09 at t
            // = 0.5.
            const float heat = (1.0f - t) * (1.0f - t) * 0.35f;
            out.glow = Rgba{s.second.r * heat, s.second.g * heat, s.second.b * heat, 0.0f};
            break;
        }
        case Pattern::TwoTone: {
            const float edge = 0.1f * std::sin(u * 3.3f + 0.4f);
            // v grows downward, so this is 1 below the wavy edge and 0 above it.
            const float below = Coverage((edge - v) / aa);
            out.albedo = Mix(s.base, s.second, below);
            out.albedo =
                Mix(out.albedo, Hex(0xffffff), Band(std::fabs(v - edge), 0.02f, aa) * 0.9f);
            break;
        }
        case Pattern::Galaxy: {
            auto blob = [&](float cu, float cv, float k) {
                return std::exp(-((u - cu) * (u - cu) + (v - cv) * (v - cv)) * k);
            };
            const float pink = 0.8f * blob(0.3f, -0.2f, 5.0f) + 0.5f * blob(-0.45f, 0.45f, 7.0f);
            const float blue = 0.7f * blob(-0.35f, -0.35f, 6.0f);
            out.albedo =
                Mix(Mix(s.base, s.second, Clamp01(pink)), Hex(0x3d7bff), Clamp01(blue) * 0.6f);
            float star = 0.0f;
            for (const Dot& dot : kStars) {
                const float d = Length(u - dot.u, v - dot.v);
                star +=
                    Coverage((d - dot.r * 0.55f) / aa) + 0.5f * std::exp(-d * d / (dot.r * dot.r));
            }
            // At a star's centre, core and halo together exceed 1, so the sum is capped.
            star = std::min(star, 1.0f);
            out.glow = Rgba{star, star, star * 0.95f, 0.0f};
            out.gloss = 0.8f;
            break;
        }
        case Pattern::Zebra: {
            constexpr float kFreq = 2.4f;
            const float wave =
                (u * 0.85f + v * 0.5f) * kFreq + 0.3f * std::sin(v * 4.2f + u * 1.5f);
            // Without the half-step shift used for Stripes, bands are centred where the wave's
            // fraction is 0.5.
            const float d = std::fabs(Fract(wave) - 0.5f) / kFreq;
            const float half = 0.085f * (1.0f - 0.35f * std::fabs(v));
            out.albedo = Mix(s.base, s.second, Band(d, half, aa));
            break;
        }
        case Pattern::Aurora: {
            // Maps v from -1..1 to 0..1, then bends the gradient sideways with a sine; the clamp
            // absorbs the overshoot at both ends.
            const float t = Clamp01((v + 1.0f) * 0.5f + 0.12f * std::sin(u * 3.0f + 1.0f));
            out.albedo = Mix(s.base, s.second, SmoothStep(0.0f, 1.0f, t));
            const float wave = v + 0.1f - 0.16f * std::sin(u * 2.6f + 0.5f);
            const float band = std::exp(-wave * wave * 40.0f) * 0.5f;
            out.glow = Rgba{band * 0.6f, band, band * 0.8f, 0.0f};
            break;
        }
        case Pattern::Rosettes: {
            float ring = 0.0f;
            float centre = 0.0f;
            for (const Dot& dot : kRosettes) {
                const float du = u - dot.u;
                const float dv = v - dot.v;
                const float d = Length(du, dv);
                // The ring's solid part ends at 1.28 radii, so this leaves room for its soft edge
                // while sparing distant points the trigonometry.
                if (d > dot.r * 1.6f) continue;
                // A leopard rosette: a broken dark ring around a slightly darker heart.
                const float angle = std::atan2(dv, du);
                // Whole-number multiples of the angle make the breaks join up around the ring, and
                // the dot's position shifts them so rosettes differ.
                const float breaks = std::sin(angle * 2.0f + dot.u * 9.0f) +
                                     0.7f * std::sin(angle * 5.0f + dot.v * 7.0f);
                const float broken = SmoothStep(-0.6f, 0.1f, breaks);
                // Taking the maximum rather than a sum keeps neighbouring rosettes from adding up.
                ring = std::max(ring, Band(std::fabs(d - dot.r), dot.r * 0.28f, aa) * broken);
                centre = std::max(centre, Coverage((d - dot.r * 0.75f) / aa));
            }
            out.albedo = Mix(Mix(s.base, Hex(0x9bd81a), centre * 0.6f), s.second, ring);
            break;
        }
    }
    return out;
}

// Lights a point of the disc like a glossy ball lit from the upper left, darkens the rim so
// overlapping segments read as a chain, and outlines the edge.
Rgba LightDisc(const SkinStyle& s, const Surface& surf, float u, float v, float r, float aa) {
    // Height of a unit ball above this point, so (u, v, nz) serves as the surface normal.
    const float nz = std::sqrt(std::max(0.0f, 1.0f - r * r));
    const float lambert = std::max(0.0f, -0.45f * u - 0.55f * v + 0.70f * nz);
    // The constant 0.5 keeps the unlit side visible. At the centre, lambert is 0.7 and the light
    // comes to about 0.93.
    float light = 0.5f + 0.62f * lambert;
    light *= 1.0f - 0.38f * SmoothStep(0.7f, 1.0f, r);
    Rgba c = Shade(surf.albedo, light);
    const float hx = u + 0.36f;
    const float hy = v + 0.42f;
    const float shine = std::exp(-(hx * hx + hy * hy) * 16.0f) * 0.5f * surf.gloss;
    c = Mix(c, Rgba{1.0f, 1.0f, 1.0f, 1.0f}, shine);
    // A faint bounce light along the lower rim keeps dark skins readable.
    const float bounce = SmoothStep(0.55f, 0.95f, r) * SmoothStep(0.2f, 0.9f, v) * 0.12f;
    c = Mix(c, Lighten(s.accent, 0.2f), bounce);
    // Added after shading, so glow is not dimmed on the dark side. Channels may pass 1 here;
    // ToImage clamps them.
    c.r += surf.glow.r;
    c.g += surf.glow.g;
    c.b += surf.glow.b;
    const Rgba outline = s.pattern == Pattern::Neon ? Hex(0x07081a) : Shade(s.base, 0.32f);
    // The outline fades in from 3.5 pixels inside the rim and is full at 1.5. Being mixed in after
    // the glow, it stays dark on glowing skins.
    const float rim = SmoothStep(1.0f - 3.5f * aa, 1.0f - 1.5f * aa, r);
    c = Mix(c, outline, rim * 0.9f);
    // Assigned last because Mix blends alpha along with colour.
    c.a = Coverage((r - 1.0f) / aa);
    return c;
}

// Draws the shaded, patterned disc with its soft contact shadow.
void PaintDisc(Canvas& canvas, const SkinStyle& s, float radius) {
    // One centre value serves both axes, so the canvas must be square.
    const float c = float(canvas.Width()) * 0.5f;
    const float aa = 1.0f / radius;
    // Drawn before the disc, which covers most of it. The shadow sits 2 pixels lower and its soft
    // edge ends 2.5 pixels beyond its own radius, well inside the box.
    canvas.Fill(
        BoxAround(c, c + 2.0f, radius + 6.0f),
        [&](float x, float y) { return SdCircle(x, y, c, c + 2.0f, radius - 1.0f); },
        Rgba{0.0f, 0.0f, 0.0f, 0.35f}, 5.0f);
    canvas.Paint(BoxAround(c, c, radius + 1.0f), [&](float x, float y) {
        const float u = (x - c) / radius;
        const float v = (y - c) / radius;
        const float r = std::sqrt(u * u + v * v);
        // Zero alpha makes Canvas::Over leave the pixel alone, so the shadow survives in the
        // corners of the box.
        if (r > 1.0f + aa) return Rgba{0.0f, 0.0f, 0.0f, 0.0f};
        const float rc = std::min(r, 1.0f);
        return LightDisc(s, PatternAt(s, u, v, rc, aa), u, v, rc, aa);
    });
}

// Layers go from back to front: shadow, white, pupil, glint. Each composites over the last, so the
// order matters.
void PaintEye(Canvas& canvas, float ex, float ey, float er) {
    // Sclera with a soft shadow at its lower edge and a dark lid line.
    canvas.Fill(
        BoxAround(ex, ey + 1.5f, er + 4.0f),
        [&](float x, float y) { return SdCircle(x, y, ex, ey + 1.5f, er); },
        Rgba{0.0f, 0.0f, 0.0f, 0.4f}, 3.0f);
    canvas.Paint(BoxAround(ex, ey, er + 1.0f), [&](float x, float y) {
        const float d = SdCircle(x, y, ex, ey, er);
        // Runs from 0 at the top of the eye to 1 at the bottom; squaring it below keeps the upper
        // half close to white.
        const float t = Clamp01((y - ey) / er * 0.5f + 0.5f);
        Rgba c = Mix(Hex(0xffffff), Hex(0xc9d2e6), t * t);
        // The dark line lies inside the edge, starting 2.6 pixels in and solid from 1.2 pixels in.
        c = Mix(c, Hex(0x10121e), SmoothStep(-2.6f, -1.2f, d));
        return Fade(c, Coverage(d));
    });
    // Pupils look forward (+x).
    const float px = ex + er * 0.36f;
    const float pr = er * 0.56f;
    canvas.Paint(BoxAround(px, ey, pr + 1.0f), [&](float x, float y) {
        // The larger of two distances is their overlap, which keeps the pupil 2 pixels inside the
        // eye. With er = 20 the pupil would reach 18.4 from the eye's centre and is cut at 18.
        const float d = std::max(SdCircle(x, y, px, ey, pr), SdCircle(x, y, ex, ey, er - 2.0f));
        const float t = Clamp01(Length(x - px, y - ey) / pr);
        return Fade(Mix(Hex(0x2b2f45), Hex(0x07080f), t), Coverage(d));
    });
    // Up and to the left of the pupil's centre, matching the side LightDisc lights from.
    const float gx = px - pr * 0.32f;
    const float gy = ey - pr * 0.38f;
    canvas.Fill(
        BoxAround(gx, gy, pr * 0.34f),
        [&](float x, float y) { return SdCircle(x, y, gx, gy, pr * 0.28f); },
        Rgba{1.0f, 1.0f, 1.0f, 0.95f});
}

}  // namespace

Engine::Image MakeSnakeBody(int skinID) {
    const SkinStyle& s = kSkins[CheckedIndex("snake skin", skinID, kSnakeSkinCount)];
    Canvas canvas(kSnakeSpriteSize, kSnakeSpriteSize);
    PaintDisc(canvas, s, kSnakeSpriteSize * kSnakeBodyRadius);
    return canvas.ToImage();
}

// The head faces +x: eyes, pupils and nostrils are all placed toward the right of the sprite, so
// any rotation must start from there.
Engine::Image MakeSnakeHead(int skinID) {
    const SkinStyle& s = kSkins[CheckedIndex("snake skin", skinID, kSnakeSkinCount)];
    Canvas canvas(kSnakeSpriteSize, kSnakeSpriteSize);
    const float radius = kSnakeSpriteSize * kSnakeHeadRadius;
    const float c = kSnakeSpriteSize * 0.5f;
    PaintDisc(canvas, s, radius);
    const float er = radius * 0.27f;
    // Mirrors the features across the horizontal axis. Each eye spans 0.15 to 0.69 of the radius
    // from that axis, so the two do not touch.
    for (float side : {-1.0f, 1.0f}) {
        PaintEye(canvas, c + radius * 0.3f, c + side * radius * 0.42f, er);
        // Nostrils near the snout.
        const float nx = c + radius * 0.84f;
        const float ny = c + side * radius * 0.15f;
        canvas.Paint(BoxAround(nx, ny, radius * 0.07f), [&](float x, float y) {
            // Stretching x before measuring makes an ellipse: 0.045 of the radius tall from its
            // centre, but only about 0.028 wide.
            const float d = Length((x - nx) * 1.6f, y - ny) - radius * 0.045f;
            return Rgba{0.05f, 0.04f, 0.06f, 0.55f * Coverage(d)};
        });
    }
    return canvas.ToImage();
}

// Returns a string literal that lives as long as the program; the caller must not free it.
const char* SnakeSkinName(int skinID) {
    return kSkins[CheckedIndex("snake skin", skinID, kSnakeSkinCount)].name;
}

Rgba SkinAccent(int skinID) {
    return kSkins[CheckedIndex("snake skin", skinID, kSnakeSkinCount)].accent;
}

}  // namespace Coilrush::Art
