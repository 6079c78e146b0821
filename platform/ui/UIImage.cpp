#include "platform/ui/UIImage.h"

#include <algorithm>
#include <cmath>

#include "platform/math/MathUtil.h"

namespace Engine {
namespace {

constexpr float kGeomEps = 1e-3f;  // screen pixels

// Texture coordinates at a screen point of the rectangle r, which shows uv0..uv1.
struct UvMap {
    Rect r;
    Vec2 uv0, uv1;
    // A point on the rectangle's edge can come back a rounding step outside it ((y - r.y) / r.h
    // = 1.00000024), and a coordinate past the sprite's region samples its neighbour in the
    // atlas, or past the texture's edge, which a renderer may refuse: held to the rectangle.
    Vec2 At(Vec2 p) const {
        const float fx = r.w > 0.0f ? Clamp01((p.x - r.x) / r.w) : 0.0f;
        const float fy = r.h > 0.0f ? Clamp01((p.y - r.y) / r.h) : 0.0f;
        return {uv0.x + (uv1.x - uv0.x) * fx, uv0.y + (uv1.y - uv0.y) * fy};
    }
};

void AddBox(DrawList& out, TextureId tex, const UvMap& map, Vec2 a, Vec2 b, Color c) {
    const Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)};
    const Vec2 hi{std::max(a.x, b.x), std::max(a.y, b.y)};
    if (hi.x - lo.x < kGeomEps || hi.y - lo.y < kGeomEps) return;
    out.AddRect(tex, {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, map.At(lo), map.At(hi), c);
}

// A triangle with a right angle at corner and both legs along the screen axes. A quad's
// texture coordinates come as one box, which maps such a triangle exactly: the quad is
// (end of the horizontal leg, corner, end of the vertical leg, the same again), so its second
// triangle has no area.
void AddRightTriangle(DrawList& out, TextureId tex, const UvMap& map, Vec2 p, Vec2 corner, Vec2 q,
                      Color c) {
    const Vec2 h = std::fabs(p.y - corner.y) < kGeomEps ? p : q;  // shares the corner's y
    const Vec2 v = std::fabs(p.y - corner.y) < kGeomEps ? q : p;  // shares the corner's x
    if (std::fabs(h.x - corner.x) < kGeomEps || std::fabs(v.y - corner.y) < kGeomEps) return;
    const Vec2 corners[4] = {h, corner, v, v};
    const Vec2 uvH = map.At(h), uvCorner = map.At(corner), uvV = map.At(v);
    out.AddQuad(tex, corners, uvH, {uvCorner.x, uvV.y}, c);
}

// Screen direction of a fill origin's edge as seen from the centre (y down).
Vec2 EdgeDirection(FillOrigin o) {
    switch (o) {
        case FillOrigin::Bottom:
            return {0.0f, 1.0f};
        case FillOrigin::Right:
            return {1.0f, 0.0f};
        case FillOrigin::Top:
            return {0.0f, -1.0f};
        case FillOrigin::Left:
            return {-1.0f, 0.0f};
    }
    return {0.0f, 1.0f};
}

// A pie from the centre, sweeping from the origin's edge. Each quarter of the rectangle holds a
// box spanned by two screen axes; a partly filled quarter is at most one box and one right
// triangle. The angle is measured with the quarter scaled to a square, so an eighth of the fill
// always ends at a corner, whatever the rectangle's shape.
void DrawRadial(DrawList& out, TextureId tex, const UvMap& map, float fill, FillOrigin origin,
                bool clockwise, Color c) {
    const Rect& r = map.r;
    const Vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    auto turn = [clockwise](Vec2 d) { return clockwise ? Vec2{-d.y, d.x} : Vec2{d.y, -d.x}; };
    Vec2 a = EdgeDirection(origin);
    Vec2 b = turn(a);
    for (int quarter = 0; quarter < 4; ++quarter, a = b, b = turn(b)) {
        const float part = Clamp01(fill * 4.0f - static_cast<float>(quarter));
        if (part <= 0.0f) break;
        const float ha = std::fabs(a.x) * r.w * 0.5f + std::fabs(a.y) * r.h * 0.5f;
        const float hb = std::fabs(b.x) * r.w * 0.5f + std::fabs(b.y) * r.h * 0.5f;
        auto at = [&](float s, float t) { return centre + a * (s * ha) + b * (t * hb); };
        if (part >= 1.0f) {
            AddBox(out, tex, map, at(0.0f, 0.0f), at(1.0f, 1.0f), c);
            continue;
        }
        const float slope = std::tan(part * 1.5707964f);
        if (slope <= 1.0f) {
            AddRightTriangle(out, tex, map, centre, at(1.0f, 0.0f), at(1.0f, slope), c);
        } else {
            const float s = 1.0f / slope;
            AddBox(out, tex, map, at(s, 0.0f), at(1.0f, 1.0f), c);
            AddRightTriangle(out, tex, map, centre, at(s, 0.0f), at(s, 1.0f), c);
        }
    }
}

}  // namespace

float UIImage::SpriteAspect() const {
    if (const TextureInfo* info = sprite.texture ? TextureStore::Get(sprite.texture) : nullptr) {
        const float w = std::fabs(sprite.uvMax.x - sprite.uvMin.x) * info->image.width;
        const float h = std::fabs(sprite.uvMax.y - sprite.uvMin.y) * info->image.height;
        if (w > 0.0f && h > 0.0f) return w / h;
    }
    return sprite.size.y > 0.0f ? sprite.size.x / sprite.size.y : 1.0f;
}

void UIImage::Draw(DrawList& out, const UIFrame& frame, float alpha) {
    Rect r = frame.ScreenRect();
    if (r.w <= 0.0f || r.h <= 0.0f) return;
    const Color c = EffectiveColor(alpha);
    if (c.a <= 0.0f) return;
    const TextureId tex = sprite.texture;

    if (preserveAspect && type != ImageType::Sliced) {
        const float aspect = SpriteAspect();
        if (aspect > 0.0f) {
            if (r.w / r.h > aspect) {
                const float w = r.h * aspect;
                r.x += (r.w - w) * 0.5f;
                r.w = w;
            } else {
                const float h = r.w / aspect;
                r.y += (r.h - h) * 0.5f;
                r.h = h;
            }
        }
    }
    const UvMap map{r, sprite.uvMin, sprite.uvMax};

    if (type == ImageType::Sliced) {
        const TextureInfo* info = tex ? TextureStore::Get(tex) : nullptr;
        const float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f;
        if (info && info->image.width > 0 && info->image.height > 0) {
            // Border on screen, shrunk together when the rectangle is smaller than both.
            float l = border.left / ppu * frame.scale.x, rt = border.right / ppu * frame.scale.x;
            float t = border.top / ppu * frame.scale.y, b = border.bottom / ppu * frame.scale.y;
            if (l + rt > r.w && l + rt > 0.0f) {
                const float k = r.w / (l + rt);
                l *= k;
                rt *= k;
            }
            if (t + b > r.h && t + b > 0.0f) {
                const float k = r.h / (t + b);
                t *= k;
                b *= k;
            }
            const float du = sprite.uvMax.x >= sprite.uvMin.x ? 1.0f : -1.0f;
            const float dv = sprite.uvMax.y >= sprite.uvMin.y ? 1.0f : -1.0f;
            const float xs[4] = {r.x, r.x + l, r.x + r.w - rt, r.x + r.w};
            const float ys[4] = {r.y, r.y + t, r.y + r.h - b, r.y + r.h};
            const float iw = 1.0f / static_cast<float>(info->image.width);
            const float ih = 1.0f / static_cast<float>(info->image.height);
            const float us[4] = {sprite.uvMin.x, sprite.uvMin.x + du * border.left * iw,
                                 sprite.uvMax.x - du * border.right * iw, sprite.uvMax.x};
            const float vs[4] = {sprite.uvMin.y, sprite.uvMin.y + dv * border.top * ih,
                                 sprite.uvMax.y - dv * border.bottom * ih, sprite.uvMax.y};
            for (int row = 0; row < 3; ++row)
                for (int col = 0; col < 3; ++col) {
                    const float w = xs[col + 1] - xs[col], h = ys[row + 1] - ys[row];
                    if (w < kGeomEps || h < kGeomEps) continue;
                    out.AddRect(tex, {xs[col], ys[row], w, h}, {us[col], vs[row]},
                                {us[col + 1], vs[row + 1]}, c);
                }
            return;
        }
    }

    if (type != ImageType::Filled) {
        out.AddRect(tex, r, sprite.uvMin, sprite.uvMax, c);
        return;
    }

    const float fill = Clamp01(fillAmount);
    if (fill <= 0.0f) return;
    switch (fillMethod) {
        case FillMethod::Horizontal: {
            const float w = r.w * fill;
            const float x = fillOrigin == FillOrigin::Right ? r.x + r.w - w : r.x;
            AddBox(out, tex, map, {x, r.y}, {x + w, r.y + r.h}, c);
            break;
        }
        case FillMethod::Vertical: {
            const float h = r.h * fill;
            const float y = fillOrigin == FillOrigin::Top ? r.y : r.y + r.h - h;
            AddBox(out, tex, map, {r.x, y}, {r.x + r.w, y + h}, c);
            break;
        }
        case FillMethod::Radial360:
            DrawRadial(out, tex, map, fill, fillOrigin, fillClockwise, c);
            break;
    }
}

}  // namespace Engine
