#pragma once
// The drawing kit shared by the art generators: a premultiplied float canvas, coverage from
// signed distances (so every edge gets a one-pixel soft ramp), colour arithmetic and periodic
// noise for tiles. Distances are in pixels and negative inside a shape; pixel centres sit at
// (x + 0.5, y + 0.5).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "game/art/Rgba.h"
#include "platform/render/Image.h"

namespace Coilrush::Art {

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

// scalar helpers
inline float Clamp01(float v) {
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float SmoothStep(float e0, float e1, float x) {
    const float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0f - 2.0f * t);
}
// Floor without a library call (the baseline x86-64 target has no rounding instruction).
inline float FastFloor(float v) {
    const float t = float(int(v));
    return t > v ? t - 1.0f : t;
}
inline float Fract(float v) {
    return v - FastFloor(v);
}
// Fraction of a pixel inside a shape whose edge is `signedDistance` pixels away; a softness
// above 1 widens the ramp for glows and shadows.
inline float Coverage(float signedDistance, float softness = 1.0f) {
    return Clamp01(0.5f - signedDistance / softness);
}

inline float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

// colour helpers
constexpr Rgba Hex(std::uint32_t rgb, float a = 1.0f) {
    return Rgba{float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f,
                float(rgb & 0xFF) / 255.0f, a};
}
inline Rgba Mix(Rgba a, Rgba b, float t) {
    return Rgba{Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
// Scales brightness, keeping alpha.
inline Rgba Shade(Rgba c, float k) {
    return Rgba{c.r * k, c.g * k, c.b * k, c.a};
}
inline Rgba Lighten(Rgba c, float t) {
    return Mix(c, Rgba{1.0f, 1.0f, 1.0f, c.a}, t);
}
inline Rgba WithAlpha(Rgba c, float a) {
    return Rgba{c.r, c.g, c.b, a};
}
inline Rgba Fade(Rgba c, float k) {
    return Rgba{c.r, c.g, c.b, c.a * k};
}

// signed distances
inline float SdCircle(float x, float y, float cx, float cy, float r) {
    return Length(x - cx, y - cy) - r;
}
// Box centred at (cx, cy) with half extents hw, hh and corner radius r.
inline float SdRoundBox(float x, float y, float cx, float cy, float hw, float hh, float r) {
    const float qx = std::fabs(x - cx) - hw + r;
    const float qy = std::fabs(y - cy) - hh + r;
    const float ox = std::max(qx, 0.0f);
    const float oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}
// Unsigned distance to the segment a-b (subtract a half width for a stroke).
float DistSegment(float x, float y, Point a, Point b);
// Signed distance to a simple polygon (either winding).
float SdPolygon(const Point* pts, int count, float x, float y);
// Fills `out` with the 2 * points corners of a star; rotation 0 puts a tip straight up.
void StarCorners(Point centre, float outer, float inner, int points, float rotation, Point* out);

struct Box {
    float x0, y0, x1, y1;
};
inline Box BoxAround(float cx, float cy, float r) {
    return Box{cx - r, cy - r, cx + r, cy + r};
}
// Bounding box of a point set, grown by `margin` pixels.
inline Box BoundsOf(const Point* pts, int count, float margin) {
    Box b{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
    for (int i = 1; i < count; ++i) {
        b.x0 = std::min(b.x0, pts[i].x);
        b.y0 = std::min(b.y0, pts[i].y);
        b.x1 = std::max(b.x1, pts[i].x);
        b.y1 = std::max(b.y1, pts[i].y);
    }
    return Box{b.x0 - margin, b.y0 - margin, b.x1 + margin, b.y1 + margin};
}
inline Box Union(Box a, Box b) {
    return Box{std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1),
               std::max(a.y1, b.y1)};
}

class Canvas {
  public:
    Canvas(int width, int height)
        : width_(width), height_(height), px_(std::size_t(width) * height, Rgba{0, 0, 0, 0}) {}
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Composites a straight-alpha colour (its alpha already holds the coverage) over a pixel.
    void Over(int x, int y, Rgba c) {
        if (c.a <= 0.0f) return;
        const float a = std::min(c.a, 1.0f);
        Rgba& d = px_[std::size_t(y) * width_ + x];
        const float k = 1.0f - a;
        d.r = c.r * a + d.r * k;
        d.g = c.g * a + d.g * k;
        d.b = c.b * a + d.b * k;
        d.a = a + d.a * k;
    }
    // Replaces a pixel with an opaque colour (tiles paint every pixel once this way).
    void Set(int x, int y, Rgba c) { px_[std::size_t(y) * width_ + x] = Rgba{c.r, c.g, c.b, 1.0f}; }

    // Runs shade(px, py) at every pixel centre inside the box and composites the result.
    template <class ShadeFn>
    void Paint(Box box, ShadeFn&& shade) {
        const int x0 = std::max(0, int(std::floor(box.x0)));
        const int y0 = std::max(0, int(std::floor(box.y0)));
        const int x1 = std::min(width_, int(std::ceil(box.x1)) + 1);
        const int y1 = std::min(height_, int(std::ceil(box.y1)) + 1);
        for (int y = y0; y < y1; ++y) {
            const float py = float(y) + 0.5f;
            for (int x = x0; x < x1; ++x) Over(x, y, shade(float(x) + 0.5f, py));
        }
    }
    template <class ShadeFn>
    void PaintAll(ShadeFn&& shade) {
        Paint(Box{0.0f, 0.0f, float(width_), float(height_)}, shade);
    }
    // Fills the shape given by a distance function with one colour.
    template <class SdfFn>
    void Fill(Box box, SdfFn&& sdf, Rgba c, float softness = 1.0f) {
        Paint(box, [&](float x, float y) { return Fade(c, Coverage(sdf(x, y), softness)); });
    }

    // Un-premultiplies into 8-bit RGBA. Transparent pixels next to painted ones take their colour
    // so filtered sampling never pulls a dark fringe in from the empty border; `dither` adds
    // an ordered half-step so dark gradients do not band.
    Engine::Image ToImage(bool dither = false) const;

  private:
    int width_;
    int height_;
    std::vector<Rgba> px_;  // premultiplied
};

// Value noise in [0, 1] that repeats every `periodX` lattice cells along x and `periodY` along
// y (x, y in cells). The lattice values are drawn once, so a sample costs four table reads.
class TileNoise {
  public:
    TileNoise(int period, std::uint64_t seed) : TileNoise(period, period, seed) {}
    TileNoise(int periodX, int periodY, std::uint64_t seed);
    float At(float x, float y) const;

  private:
    int periodX_;
    int periodY_;
    std::vector<float> values_;
};

// Octaves of TileNoise, each at twice the frequency and weighing half as much; repeats every
// `period` cells of the first octave.
class TileFbm {
  public:
    TileFbm(int period, int octaves, std::uint64_t seed);
    float At(float x, float y) const;

  private:
    std::vector<TileNoise> octaves_;
};

// A periodic cell pattern: one jittered feature point per cell, `cells` x `cells` cells across
// one period of `size` pixels. At() finds the nearest and second-nearest points.
struct CellHit {
    float f1 = 0.0f;
    float f2 = 0.0f;
    float edge = 0.0f;  // distance to the border between the two nearest cells
    int cellX = 0;
    int cellY = 0;
};
class TileCells {
  public:
    TileCells(float size, int cells, std::uint64_t seed);
    CellHit At(float x, float y) const;

  private:
    float cellSize_;
    int cells_;
    std::vector<Point> offsets_;  // feature point inside each cell, in cell units
};

}  // namespace Coilrush::Art
