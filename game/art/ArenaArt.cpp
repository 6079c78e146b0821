#include "game/art/ArenaArt.h"

#include <cmath>
#include <cstdint>

#include "game/art/ArtCheck.h"
#include "game/art/ArtRandom.h"
#include "game/art/Raster.h"

namespace Coilrush::Art {
namespace {

constexpr const char* kFloorNames[kArenaFloorCount] = {"Neon Hex", "Midnight Tiles", "Cobblestone",
                                                       "Moss"};
constexpr float kSize = float(kArenaFloorSize);

int Wrap(int v, int period) {
    return ((v % period) + period) % period;
}
float Round(float v) {
    return FastFloor(v + 0.5f);
}

Rgba Add(Rgba c, Rgba light, float k) {
    return Rgba{c.r + light.r * k, c.g + light.g * k, c.b + light.b * k, c.a};
}

// Pointy-top hexagons: 7 across and 8 rows down one tile, so the lattice repeats exactly at 256
// pixels (the rows are squashed by about 1 %).
Rgba NeonHex(float x, float y) {
    constexpr float kRow = 1.7320508f;
    constexpr int kCols = 7;
    constexpr int kRowPairs = 4;
    constexpr float kPxPerUnit = kSize / kCols;
    const float hx = x / kPxPerUnit;
    const float hy = y / kSize * kRowPairs * kRow;
    // Nearest centre of the two rectangular sub-lattices.
    const float aix = Round(hx);
    const float aiy = Round(hy / kRow);
    const float ax = hx - aix;
    const float ay = hy - aiy * kRow;
    const float bix = Round(hx - 0.5f);
    const float biy = Round(hy / kRow - 0.5f);
    const float bx = hx - bix - 0.5f;
    const float by = hy - (biy + 0.5f) * kRow;
    const bool useA = ax * ax + ay * ay < bx * bx + by * by;
    const float px = useA ? ax : bx;
    const float py = useA ? ay : by;
    const int cellX = Wrap(int(useA ? aix : bix), kCols) * 2 + (useA ? 0 : 1);
    const int cellY = Wrap(int(useA ? aiy : biy), kRowPairs);
    const float hexDist =
        std::max(std::fabs(px) * 0.5f + std::fabs(py) * 0.8660254f, std::fabs(px));
    const float edge = (0.5f - hexDist) * kPxPerUnit;  // pixels to the cell's border
    const float pick = ArtRandom::Cell(cellX, cellY, 11);

    Rgba c = Mix(Hex(0x141c33), Hex(0x0a0f1f), Clamp01(hexDist * 2.0f));
    // Bevel: the inner rim catches light on its upper-left side.
    const float len = std::max(Length(px, py), 1e-4f);
    const float facing = (-px * 0.6f - py * 0.8f) / len;
    const float rim = 1.0f - SmoothStep(1.5f, 5.0f, edge);
    c = Add(c, Hex(0x2a3a66), rim * facing * 0.35f);
    const Rgba line = pick < 0.16f ? Hex(0xb45cff) : Hex(0x1fd0ff);
    if (pick < 0.3f) c = Add(c, line, 0.05f * (1.0f - Clamp01(hexDist * 2.0f)));
    const float core = Coverage(edge - 0.9f);
    const float glow = std::exp(-std::max(edge, 0.0f) / 4.5f);
    c = Add(c, line, core * 0.55f + glow * 0.16f);
    return c;
}

// A 4 x 4 grid of slate tiles with bevelled edges and faintly glowing grout.
Rgba MidnightTiles(const TileFbm& grainNoise, float x, float y) {
    constexpr float kTile = kSize / 4.0f;
    const int tx = int(x / kTile);
    const int ty = int(y / kTile);
    const float lx = x - tx * kTile;
    const float ly = y - ty * kTile;
    const float pick = ArtRandom::Cell(tx, ty, 23);
    const float grain = grainNoise.At(x / 8.0f, y / 8.0f);
    Rgba c = Shade(Mix(Hex(0x171c29), Hex(0x1b1a2c), pick),
                   0.86f + 0.22f * pick + 0.18f * (grain - 0.5f));
    const float edge = std::min(std::min(lx, kTile - lx), std::min(ly, kTile - ly));
    const float bevel = 1.0f - SmoothStep(2.0f, 7.0f, edge);
    const float lit = (lx < kTile - lx ? 1.0f : -1.0f) *
                          (std::min(lx, kTile - lx) <= std::min(ly, kTile - ly) ? 1.0f : 0.0f) +
                      (ly < kTile - ly ? 1.0f : -1.0f) *
                          (std::min(ly, kTile - ly) < std::min(lx, kTile - lx) ? 1.0f : 0.0f);
    c = Shade(c, 1.0f + bevel * lit * 0.5f);
    const float grout = Coverage(edge - 1.6f);
    c = Mix(c, Hex(0x07070d), grout);
    const Rgba glowColour = Hex(0x6a52ff);
    c = Add(c, glowColour, grout * 0.35f + std::exp(-edge / 3.0f) * 0.1f);
    return c;
}

// Rounded cobbles from a periodic cell pattern with dark mortar between them.
struct CobbleNoise {
    TileCells cells{kSize, 8, 41};
    TileFbm grain{64, 3, 47};
    TileFbm blotch{8, 2, 53};
};
Rgba Cobblestone(const CobbleNoise& n, float x, float y) {
    const CellHit hit = n.cells.At(x, y);
    const float pick = ArtRandom::Cell(hit.cellX, hit.cellY, 43);
    const float grain = n.grain.At(x / 4.0f, y / 4.0f);
    const float blotch = n.blotch.At(x / 32.0f, y / 32.0f);
    Rgba c = Mix(Hex(0x2a2b33), Hex(0x302b2a), pick);
    c = Shade(c, 0.78f + 0.3f * pick + 0.35f * (grain - 0.5f) + 0.2f * (blotch - 0.5f));
    // Stones bulge: lighter toward their middle, shadowed toward the mortar.
    const float dome = SmoothStep(2.0f, 12.0f, hit.edge);
    c = Shade(c, 0.55f + 0.5f * dome);
    const float mortar = Coverage(hit.edge - 1.8f, 1.3f);
    return Mix(c, Mix(Hex(0x0b0c0f), Hex(0x0d130e), grain), mortar);
}

// Dark turf: soft clumps from low-frequency noise, blades from noise stretched along y.
struct MossNoise {
    TileFbm clumps{8, 4, 61};
    TileNoise coarseBlades{128, 32, 67};  // lattice cells across one tile, along x and along y
    TileNoise fineBlades{256, 64, 71};
    TileFbm shade{4, 2, 73};
};
Rgba Moss(const MossNoise& n, float x, float y) {
    const float clumps = n.clumps.At(x / 32.0f, y / 32.0f);
    const float blades =
        n.coarseBlades.At(x / 2.0f, y / 8.0f) * 0.6f + n.fineBlades.At(x, y / 4.0f) * 0.4f;
    Rgba c = Mix(Hex(0x07130a), Hex(0x17361b), SmoothStep(0.25f, 0.8f, clumps));
    c = Shade(c, 0.72f + 0.6f * blades);
    const float shade = n.shade.At(x / 64.0f, y / 64.0f);
    c = Mix(c, Hex(0x13240f), SmoothStep(0.55f, 0.8f, shade) * 0.35f);
    // Sparse pale specks, like dew on the blades.
    const float speck = ArtRandom::Cell(int(x), int(y), 79);
    if (speck > 0.9965f) c = Mix(c, Hex(0x7fbf6a), 0.35f);
    return c;
}

// Paints every pixel of a square tile once from shade(x, y).
template <class ShadeFn>
Engine::Image PaintTile(int size, ShadeFn&& shade) {
    Canvas canvas(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) canvas.Set(x, y, shade(float(x) + 0.5f, float(y) + 0.5f));
    return canvas.ToImage(true);
}

}  // namespace

Engine::Image MakeArenaFloor(int floorID) {
    switch (CheckedIndex("arena floor", floorID, kArenaFloorCount)) {
        case 0:
            return PaintTile(kArenaFloorSize, NeonHex);
        case 1: {
            const TileFbm grain(32, 3, 29);
            return PaintTile(kArenaFloorSize,
                             [&](float x, float y) { return MidnightTiles(grain, x, y); });
        }
        case 2: {
            const CobbleNoise noise;
            return PaintTile(kArenaFloorSize,
                             [&](float x, float y) { return Cobblestone(noise, x, y); });
        }
        default: {
            const MossNoise noise;
            return PaintTile(kArenaFloorSize, [&](float x, float y) { return Moss(noise, x, y); });
        }
    }
}

const char* ArenaFloorName(int floorID) {
    return kFloorNames[CheckedIndex("arena floor", floorID, kArenaFloorCount)];
}

Engine::Image MakeBorderTile() {
    constexpr float kN = float(kBorderTileSize);
    constexpr float kRailHalf = 6.0f;     // pixels: the steel rail is centred on the tile's edge
    constexpr float kStripe = kN / 2.0f;  // one yellow and one dark stripe per half tile
    const TileFbm wearNoise(8, 3, 91);
    return PaintTile(kBorderTileSize, [&](float x, float y) {
        const float wear = wearNoise.At(x / 8.0f, y / 8.0f);
        // Diagonal stripes; the distance to a stripe's edge, in pixels, gives a soft edge.
        const float g = Fract((x + y) / kStripe);
        const float d = (std::fabs(g - 0.25f) - 0.25f) * kStripe * 0.7071f;
        Rgba c = Mix(Hex(0x1b1b20), Hex(0xffc21a), Coverage(d));
        c = Shade(c, 0.82f + 0.36f * wear);
        // Across the rail, -kRailHalf..kRailHalf; it wraps from the bottom row into the top one,
        // so the tile also repeats downward.
        const float ry = y < kN * 0.5f ? y : y - kN;
        const float fromRail = std::fabs(ry) - kRailHalf;
        c = Shade(c, 0.55f + 0.45f * SmoothStep(0.0f, 6.0f, fromRail));  // the rail's shadow
        if (fromRail < 0.5f) {
            // A round steel bar: lit along its upper side, dark at both edges, riveted every
            // 32 pixels.
            const float t = Clamp01(std::fabs(ry) / kRailHalf) * (ry < 0.0f ? -1.0f : 1.0f);
            Rgba steel =
                Shade(Hex(0x6a7284), 0.5f + 0.5f * std::sqrt(std::max(0.0f, 1.0f - t * t)));
            steel = Mix(steel, Hex(0xb8c0d0), std::exp(-(t + 0.45f) * (t + 0.45f) * 30.0f) * 0.6f);
            steel = Mix(steel, Hex(0x14161c), SmoothStep(0.75f, 1.0f, std::fabs(t)));
            steel = Shade(steel, 0.9f + 0.2f * wear);
            const float rx = Fract(x / 32.0f) * 32.0f;
            const float rivet = SdCircle(rx, ry, 16.0f, 0.0f, 2.4f);
            const Rgba head =
                Mix(Hex(0xd6dce6), Hex(0x3a3f4a), Clamp01((rx - 16.0f + ry) / 4.0f + 0.5f));
            steel = Mix(steel, head, Coverage(rivet));
            c = Mix(c, steel, Coverage(fromRail));
        }
        return c;
    });
}

Engine::Image MakeOutsideFill() {
    constexpr float kN = float(kOutsideFillSize);
    const TileFbm cloudNoise(int(kN / 32.0f), 3, 101);
    return PaintTile(kOutsideFillSize, [&](float x, float y) {
        const float cloud = cloudNoise.At(x / 32.0f, y / 32.0f);
        Rgba c = Mix(Hex(0x040509), Hex(0x0c0d16), cloud);
        // Faint diagonal hatching says "out of bounds" without drawing the eye.
        const float g = Fract((x - y) / 16.0f);
        const float d = (std::fabs(g - 0.5f) - 0.08f) * 16.0f * 0.7071f;
        c = Mix(c, Hex(0x1a1524), Coverage(d) * 0.5f);
        return c;
    });
}

Engine::Image MakeWallGlow() {
    constexpr int kW = 4, kH = 64;
    Engine::Image img(kW, kH);
    for (int y = 0; y < kH; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / kH;
        const float a = std::exp(-v * 3.2f) * (1.0f - v);
        for (int x = 0; x < kW; ++x) {
            std::uint8_t* p = img.At(x, y);
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(std::lround(Clamp01(a) * 255.0f));
        }
    }
    return img;
}

Engine::Image MakeWallEdge() {
    constexpr int kW = 4, kH = 16;
    Engine::Image img(kW, kH);
    for (int y = 0; y < kH; ++y) {
        const float d = std::fabs((static_cast<float>(y) + 0.5f) / kH - 0.5f) * 2.0f;
        const float a = std::exp(-d * d * 9.0f);
        for (int x = 0; x < kW; ++x) {
            std::uint8_t* p = img.At(x, y);
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(std::lround(a * 255.0f));
        }
    }
    return img;
}

}  // namespace Coilrush::Art
