/*
 * Turns finished float canvases into 8-bit images and supplies the shape distances and periodic
 * noise that painters sample. Canvas::ToImage un-premultiplies and quantises pixel by pixel, then
 * makes a second pass that gives fully transparent pixels a colour from painted neighbours. The
 * noise classes fill their tables once, in the constructor, from a seed; At() only reads them and
 * wraps the lattice indices, so a pattern tiles and repeats exactly for the same seed.
 */
#include "game/art/Raster.h"

#include "game/art/ArtRandom.h"

namespace Coilrush::Art {

// Projects the point onto the line, clamps to the segment's ends and measures what is left. For a
// = (0, 0), b = (10, 0) and the point (13, 4), t clamps from 1.3 to 1, leaving (3, 4) and a
// distance of 5. A zero-length segment counts as the point a.
float DistSegment(float x, float y, Point a, Point b) {
    const float ex = b.x - a.x;
    const float ey = b.y - a.y;
    const float wx = x - a.x;
    const float wy = y - a.y;
    const float len2 = ex * ex + ey * ey;
    const float t = len2 > 0.0f ? Clamp01((wx * ex + wy * ey) / len2) : 0.0f;
    return Length(wx - ex * t, wy - ey * t);
}

// Needs at least one point, since pts[0] seeds the minimum. Distances stay squared until the
// single square root at the end.
float SdPolygon(const Point* pts, int count, float x, float y) {
    float best = (x - pts[0].x) * (x - pts[0].x) + (y - pts[0].y) * (y - pts[0].y);
    float sign = 1.0f;
    // j trails i and starts at the last point, so the closing edge is tested too.
    for (int i = 0, j = count - 1; i < count; j = i, ++i) {
        const float ex = pts[j].x - pts[i].x;
        const float ey = pts[j].y - pts[i].y;
        const float wx = x - pts[i].x;
        const float wy = y - pts[i].y;
        const float len2 = ex * ex + ey * ey;
        const float t = len2 > 0.0f ? Clamp01((wx * ex + wy * ey) / len2) : 0.0f;
        const float bx = wx - ex * t;
        const float by = wy - ey * t;
        best = std::min(best, bx * bx + by * by);
        // Crossing test: each edge the horizontal ray crosses flips inside and outside.
        const bool c1 = y >= pts[i].y;
        const bool c2 = y < pts[j].y;
        const bool c3 = ex * wy > ey * wx;
        // An edge counts from its smaller y up to but not including its larger y. A ray through a
        // shared corner is therefore not counted twice, and horizontal edges never flip the sign.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(best);
}

// Even corners are tips and odd ones notches. Five points give a step of 36 degrees, so tips lie
// 72 degrees apart, going clockwise on screen because y grows downward.
void StarCorners(Point centre, float outer, float inner, int points, float rotation, Point* out) {
    const float step = 3.14159265f / float(points);
    for (int i = 0; i < points * 2; ++i) {
        const float angle = rotation + step * float(i);
        const float r = (i % 2 == 0) ? outer : inner;
        out[i] = Point{centre.x + std::sin(angle) * r, centre.y - std::cos(angle) * r};
    }
}

namespace {

// The offset decides how truncation rounds: 0.5 rounds to nearest, while a dither threshold varies
// by pixel. A scaled value of 100.25 becomes 101 where the threshold is 12/16 or more, which is 4
// cells in 16, and 100 elsewhere.
std::uint8_t ToByte(float v, float offset) {
    const float scaled = Clamp01(v) * 255.0f + offset;
    return std::uint8_t(std::clamp(int(scaled), 0, 255));
}

// 4x4 ordered-dither thresholds in [0, 1).
constexpr float kBayer[16] = {0.0f / 16,  8.0f / 16, 2.0f / 16,  10.0f / 16, 12.0f / 16, 4.0f / 16,
                              14.0f / 16, 6.0f / 16, 3.0f / 16,  11.0f / 16, 1.0f / 16,  9.0f / 16,
                              15.0f / 16, 7.0f / 16, 13.0f / 16, 5.0f / 16};

// Grows colour one pixel into fully transparent pixels from their painted neighbours (the ring
// that filtered sampling reads). A cheap 3 x 3 "any painted neighbour" mask finds the few
// pixels worth averaging.
void BleedIntoTransparent(Engine::Image& image) {
    const int w = image.width;
    const int h = image.height;
    const std::size_t n = std::size_t(w) * h;
    std::vector<std::uint8_t> known(n);
    // This mask is never updated while colour is filled in, so filled pixels do not become sources
    // and the bleed stays one pixel wide.
    for (std::size_t i = 0; i < n; ++i) known[i] = image.rgba[i * 4 + 3] > 0 ? 1 : 0;
    std::vector<std::uint8_t> across(n);  // painted pixel in the same row, one step either side
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* k = &known[std::size_t(y) * w];
        std::uint8_t* a = &across[std::size_t(y) * w];
        for (int x = 0; x < w; ++x)
            a[x] = k[x] | (x > 0 ? k[x - 1] : 0) | (x + 1 < w ? k[x + 1] : 0);
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::size_t i = std::size_t(y) * w + x;
            if (known[i]) continue;
            // Combining `across` from three rows covers the full 3 x 3 block, diagonals included.
            // A hit means at least one painted neighbour, so `count` below cannot be zero.
            const bool near = across[i] || (y > 0 && across[i - w]) || (y + 1 < h && across[i + w]);
            if (!near) continue;
            int sum[3] = {0, 0, 0};
            int count = 0;
            for (int ny = std::max(0, y - 1); ny <= std::min(h - 1, y + 1); ++ny) {
                for (int nx = std::max(0, x - 1); nx <= std::min(w - 1, x + 1); ++nx) {
                    const std::size_t j = std::size_t(ny) * w + nx;
                    if (!known[j]) continue;
                    for (int c = 0; c < 3; ++c) sum[c] += image.rgba[j * 4 + c];
                    ++count;
                }
            }
            // Only the colour is written; alpha stays 0 and the pixel remains invisible.
            for (int c = 0; c < 3; ++c) image.rgba[i * 4 + c] = std::uint8_t(sum[c] / count);
        }
    }
}

}  // namespace

Engine::Image Canvas::ToImage(bool dither) const {
    Engine::Image image(width_, height_);
    bool anyTransparent = false;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Rgba& p = px_[std::size_t(y) * width_ + x];
            std::uint8_t* out = image.At(x, y);
            const float offset = dither ? kBayer[(y & 3) * 4 + (x & 3)] : 0.5f;
            const float a = Clamp01(p.a);
            // Alpha is rounded to nearest even when dithering, so the pattern does not show in
            // soft edges.
            const std::uint8_t alpha = ToByte(a, 0.5f);
            out[3] = alpha;
            // Tests the rounded byte, so an alpha of 0.001 also counts as transparent. This also
            // keeps a zero alpha away from the division below.
            if (alpha == 0) {
                anyTransparent = true;
                out[0] = out[1] = out[2] = 0;
                continue;
            }
            const float inv = 1.0f / a;
            out[0] = ToByte(p.r * inv, offset);
            out[1] = ToByte(p.g * inv, offset);
            out[2] = ToByte(p.b * inv, offset);
        }
    }
    // Must wait until the whole image is written, because it reads neighbours below and to the
    // right.
    if (anyTransparent) BleedIntoTransparent(image);
    return image;
}

namespace {

// The remainder of a negative number is negative in C++, hence the added period: -1 with period 5
// gives -1, then 4.
int Wrap(int v, int period) {
    return ((v % period) + period) % period;
}
// The same for the common power-of-two periods, without a division.
int WrapFast(int v, int period) {
    return (period & (period - 1)) == 0 ? v & (period - 1) : Wrap(v, period);
}

}  // namespace

// values_ is sized from the clamped periods, which relies on both being declared before it in the
// class.
TileNoise::TileNoise(int periodX, int periodY, std::uint64_t seed)
    : periodX_(std::max(1, periodX)),
      periodY_(std::max(1, periodY)),
      values_(std::size_t(periodX_) * periodY_) {
    for (int y = 0; y < periodY_; ++y)
        for (int x = 0; x < periodX_; ++x)
            values_[std::size_t(y) * periodX_ + x] = ArtRandom::Cell(x, y, seed);
}

float TileNoise::At(float x, float y) const {
    const float fx = FastFloor(x);
    const float fy = FastFloor(y);
    const int x0 = WrapFast(int(fx), periodX_);
    const int y0 = WrapFast(int(fy), periodY_);
    // x0 is already wrapped, so its right-hand neighbour can only overrun by one.
    const int x1 = x0 + 1 == periodX_ ? 0 : x0 + 1;
    const int y1 = y0 + 1 == periodY_ ? 0 : y0 + 1;
    float tx = x - fx;
    float ty = y - fy;
    // Eases the blend so its slope is zero at lattice points, hiding creases between cells.
    tx = tx * tx * (3.0f - 2.0f * tx);
    ty = ty * ty * (3.0f - 2.0f * ty);
    const float* row0 = &values_[std::size_t(y0) * periodX_];
    const float* row1 = &values_[std::size_t(y1) * periodX_];
    return Lerp(Lerp(row0[x0], row0[x1], tx), Lerp(row1[x0], row1[x1], tx), ty);
}

// Each octave's period doubles to match the coordinates that At() doubles. With period 4, the
// third octave has 16 cells and still repeats at x = 4.
TileFbm::TileFbm(int period, int octaves, std::uint64_t seed) {
    for (int o = 0; o < octaves; ++o)
        octaves_.emplace_back(period << o, seed + std::uint64_t(o) * 7919u);
}

// Dividing by the summed weights (0.875 for three octaves) keeps the result in the range of a
// single octave. With no octaves it returns 0.
float TileFbm::At(float x, float y) const {
    float sum = 0.0f;
    float amp = 0.5f;
    float total = 0.0f;
    for (const TileNoise& octave : octaves_) {
        sum += amp * octave.At(x, y);
        total += amp;
        x *= 2.0f;
        y *= 2.0f;
        amp *= 0.5f;
    }
    return total > 0.0f ? sum / total : 0.0f;
}

TileCells::TileCells(float size, int cells, std::uint64_t seed)
    : cellSize_(size / float(std::max(1, cells))),
      cells_(std::max(1, cells)),
      offsets_(std::size_t(cells_) * cells_) {
    for (int y = 0; y < cells_; ++y) {
        for (int x = 0; x < cells_; ++x) {
            // Jitter is scaled to 0.15 to 0.85 of a cell, keeping points off cell borders; the two
            // axes use different seeds.
            offsets_[std::size_t(y) * cells_ + x] =
                Point{0.15f + 0.7f * ArtRandom::Cell(x, y, seed),
                      0.15f + 0.7f * ArtRandom::Cell(x, y, seed + 1)};
        }
    }
}

CellHit TileCells::At(float x, float y) const {
    const float cs = cellSize_;
    const int cx = int(FastFloor(x / cs));
    const int cy = int(FastFloor(y / cs));
    CellHit hit;
    float best1 = 1e30f;
    float best2 = 1e30f;
    Point p1;
    Point p2;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int gx = cx + dx;
            const int gy = cy + dy;
            // Wrapped indices pick the stored offset, but the position uses the unwrapped cell.
            // With 4 cells, cell -1 borrows the point of cell 3 yet lies left of the tile, so
            // distances stay right across the seam.
            const int wx = Wrap(gx, cells_);
            const int wy = Wrap(gy, cells_);
            const Point& o = offsets_[std::size_t(wy) * cells_ + wx];
            const float px = (float(gx) + o.x) * cs;
            const float py = (float(gy) + o.y) * cs;
            const float d2 = (x - px) * (x - px) + (y - py) * (y - py);
            // The old nearest point must move to second place before it is overwritten.
            if (d2 < best1) {
                best2 = best1;
                p2 = p1;
                best1 = d2;
                p1 = Point{px, py};
                hit.cellX = wx;
                hit.cellY = wy;
            } else if (d2 < best2) {
                best2 = d2;
                p2 = Point{px, py};
            }
        }
    }
    hit.f1 = std::sqrt(best1);
    hit.f2 = std::sqrt(best2);
    // Distance to the bisector of the two nearest points: exact for the nearest border.
    const float nx = p2.x - p1.x;
    const float ny = p2.y - p1.y;
    const float len = std::max(Length(nx, ny), 1e-6f);
    // Projects the offset from the midpoint onto the line joining the points. With points at x = 0
    // and 10, a sample at x = 3 is 2 from the border.
    hit.edge = std::fabs((x - 0.5f * (p1.x + p2.x)) * nx + (y - 0.5f * (p1.y + p2.y)) * ny) / len;
    return hit;
}

}  // namespace Coilrush::Art
