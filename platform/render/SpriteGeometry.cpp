#include "platform/render/SpriteGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/math/MathUtil.h"

namespace Engine {
namespace {

// A stretch [s0, s1] of the sprite (0 = left or top edge, 1 = right or bottom) painted with
// texture coordinates [uv0, uv1] inside one period.
struct Segment {
    float s0, s1, uv0, uv1;
};
constexpr int kMaxSegments = 1024;

// Cuts [sLo, sHi] where u(s) = u0 + (u1 - u0) s crosses a whole number. False when there are
// more than kMaxSegments pieces.
bool SplitPeriods(float u0, float u1, float sLo, float sHi, std::vector<Segment>& out) {
    out.clear();
    const float du = u1 - u0;
    const float a = u0 + du * sLo, b = u0 + du * sHi;
    const float lo = std::min(a, b), hi = std::max(a, b);
    if (hi - lo < 1e-6f) {
        const float k = std::floor(lo);
        out.push_back({sLo, sHi, a - k, b - k});
        return true;
    }
    const float kFirst = std::floor(lo), kEnd = std::ceil(hi);
    if (kEnd - kFirst > static_cast<float>(kMaxSegments)) return false;
    for (float k = kFirst; k < kEnd; k += 1.0f) {
        const float ua = std::max(lo, k), ub = std::min(hi, k + 1.0f);
        if (ub - ua < 1e-6f) continue;
        float sa = (ua - u0) / du, sb = (ub - u0) / du;
        float la = ua - k, lb = ub - k;
        if (sa > sb) {
            std::swap(sa, sb);
            std::swap(la, lb);
        }
        out.push_back({sa, sb, la, lb});
    }
    if (du < 0.0f) std::reverse(out.begin(), out.end());  // left to right, as drawn
    return true;
}

struct Frame {
    Vec2 centre, ax, ay;  // ax, ay: half-size axes, rotated
    Vec2 At(float s, float t) const {
        const float fx = 2.0f * s - 1.0f, fy = 1.0f - 2.0f * t;
        return {centre.x + ax.x * fx + ay.x * fy, centre.y + ax.y * fx + ay.y * fy};
    }
};

void AddPiece(DrawList& out, const ScreenProjection& view, const Frame& f, const SpriteQuad& q,
              float s0, float s1, float t0, float t1, Vec2 uvMin, Vec2 uvMax) {
    const Vec2 corners[4] = {view.ToScreen(f.At(s0, t0)), view.ToScreen(f.At(s1, t0)),
                             view.ToScreen(f.At(s1, t1)), view.ToScreen(f.At(s0, t1))};
    out.AddQuad(q.texture, corners, uvMin, uvMax, q.color, q.additive, q.opaque);
}

}  // namespace

ScreenProjection ScreenProjection::Make(Vec2 camera, float orthographicSize, int width,
                                        int height) {
    ScreenProjection p;
    const float w = static_cast<float>(std::max(width, 1));
    const float h = static_cast<float>(std::max(height, 1));
    const float size = orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
    p.camX = camera.x;
    p.camY = camera.y;
    p.pixelsPerUnit = h / (2.0f * size);
    p.centreX = w * 0.5f;
    p.centreY = h * 0.5f;
    const float halfW = p.centreX / p.pixelsPerUnit;
    p.viewMin = {camera.x - halfW, camera.y - size};
    p.viewMax = {camera.x + halfW, camera.y + size};
    return p;
}

// The part of the sprite the view can see, in sprite coordinates (s across, t down, 0 to 1):
// false when none. Exact for sprites turned by a multiple of 90 degrees; a bound otherwise.
bool VisibleRange(const ScreenProjection& view, const SpriteQuad& q, float c, float sn, float& sLo,
                  float& sHi, float& tLo, float& tHi) {
    sLo = 1.0f, sHi = 0.0f, tLo = 1.0f, tHi = 0.0f;
    const std::array<Vec2, 4> viewCorners{{{view.viewMin.x, view.viewMin.y},
                                           {view.viewMax.x, view.viewMin.y},
                                           {view.viewMax.x, view.viewMax.y},
                                           {view.viewMin.x, view.viewMax.y}}};
    for (Vec2 p : viewCorners) {
        const float dx = p.x - q.centre.x, dy = p.y - q.centre.y;
        const float lx = dx * c + dy * sn, ly = -dx * sn + dy * c;
        const float s = 0.5f + lx / (2.0f * q.halfSize.x), t = 0.5f - ly / (2.0f * q.halfSize.y);
        sLo = std::min(sLo, s);
        sHi = std::max(sHi, s);
        tLo = std::min(tLo, t);
        tHi = std::max(tHi, t);
    }
    sLo = Clamp01(sLo);
    sHi = Clamp01(sHi);
    tLo = Clamp01(tLo);
    tHi = Clamp01(tHi);
    return sHi > sLo && tHi > tLo;
}

int EmitSpriteQuad(DrawList& out, const ScreenProjection& view, const SpriteQuad& q) {
    const float rad = q.rotationDeg * kDeg2Rad;
    const float c = std::cos(rad), sn = std::sin(rad);
    const Frame f{
        q.centre, {c * q.halfSize.x, sn * q.halfSize.x}, {-sn * q.halfSize.y, c * q.halfSize.y}};
    const bool degenerate = std::fabs(q.halfSize.x) < 1e-6f || std::fabs(q.halfSize.y) < 1e-6f;
    if (!q.repeat) {
        // A sprite longer than the screen (a wall along the arena's side, a backing under
        // the floor) turned by a multiple of 90 degrees is still a screen rectangle: only the
        // part on screen is drawn, which spares renderers that pay for every pixel of a quad,
        // seen or not.
        const float quarterTurns = q.rotationDeg / 90.0f;
        const float extent =
            2.0f * std::max(std::fabs(q.halfSize.x), std::fabs(q.halfSize.y)) * view.pixelsPerUnit;
        const bool large = extent > 2.0f * std::max(view.centreX, view.centreY);
        float sLo, sHi, tLo, tHi;
        if (large && !degenerate && quarterTurns == std::round(quarterTurns) &&
            std::fabs(quarterTurns) < 1e6f) {
            if (!VisibleRange(view, q, c, sn, sLo, sHi, tLo, tHi)) return 0;
            const auto u = [&](float k) { return q.uvMin.x + (q.uvMax.x - q.uvMin.x) * k; };
            const auto v = [&](float k) { return q.uvMin.y + (q.uvMax.y - q.uvMin.y) * k; };
            AddPiece(out, view, f, q, sLo, sHi, tLo, tHi, {u(sLo), v(tLo)}, {u(sHi), v(tHi)});
            return 1;
        }
        AddPiece(out, view, f, q, 0.0f, 1.0f, 0.0f, 1.0f, q.uvMin, q.uvMax);
        return 1;
    }

    // Only the periods the view can see, so a huge repeating floor costs only those.
    if (degenerate) return 0;
    float sLo, sHi, tLo, tHi;
    if (!VisibleRange(view, q, c, sn, sLo, sHi, tLo, tHi)) return 0;

    thread_local std::vector<Segment> across, down;
    const bool fits = SplitPeriods(q.uvMin.x, q.uvMax.x, sLo, sHi, across) &&
                      SplitPeriods(q.uvMin.y, q.uvMax.y, tLo, tHi, down) &&
                      across.size() * down.size() <= static_cast<std::size_t>(kMaxRepeatTiles);
    if (!fits) {
        static bool warned = false;
        if (!warned) {
            warned = true;
            Log::Warning(
                "render: a repeating sprite shows too many texture periods; drawing it "
                "stretched");
        }
        AddPiece(out, view, f, q, 0.0f, 1.0f, 0.0f, 1.0f, {0.0f, 0.0f}, {1.0f, 1.0f});
        return 1;
    }
    for (const Segment& ty : down)
        for (const Segment& sx : across)
            AddPiece(out, view, f, q, sx.s0, sx.s1, ty.s0, ty.s1, {sx.uv0, ty.uv0},
                     {sx.uv1, ty.uv1});
    return static_cast<int>(across.size() * down.size());
}

}  // namespace Engine
