#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteChain.h"
#include "platform/render/SpriteGeometry.h"
#include "platform/render/SpriteRenderer.h"

namespace Engine {
namespace {

struct OverlayEntry {
    int order;
    int id;
    Renderer::Overlay draw;
    bool removed = false;
};

struct Overlays {
    std::vector<OverlayEntry> entries;  // sorted by order, then by id
    std::vector<OverlayEntry> pending;  // added while the list was being walked
    bool walking = false;
    int nextId = 1;
};

Overlays& Registry() {
    static Overlays o;
    return o;
}

void InsertSorted(std::vector<OverlayEntry>& list, OverlayEntry e) {
    auto at = std::upper_bound(list.begin(), list.end(), e.order,
                               [](int order, const OverlayEntry& x) { return order < x.order; });
    list.insert(at, std::move(e));
}

void RunOverlays(DrawList& list) {
    Overlays& o = Registry();
    o.walking = true;
    for (std::size_t i = 0; i < o.entries.size(); ++i)
        if (!o.entries[i].removed && o.entries[i].draw) o.entries[i].draw(list);
    o.walking = false;
    std::erase_if(o.entries, [](const OverlayEntry& e) { return e.removed; });
    for (auto& e : o.pending) InsertSorted(o.entries, std::move(e));
    o.pending.clear();
}

}  // namespace

int Renderer::AddOverlay(int order, Overlay draw) {
    Overlays& o = Registry();
    OverlayEntry e{order, o.nextId++, std::move(draw)};
    const int id = e.id;
    if (o.walking)
        o.pending.push_back(std::move(e));
    else
        InsertSorted(o.entries, std::move(e));
    return id;
}

void Renderer::RemoveOverlay(int id) {
    Overlays& o = Registry();
    std::erase_if(o.pending, [id](const OverlayEntry& e) { return e.id == id; });
    for (auto& e : o.entries)
        if (e.id == id) e.removed = true;
    if (!o.walking) std::erase_if(o.entries, [](const OverlayEntry& e) { return e.removed; });
}

void Renderer::ClearOverlays() {
    Overlays& o = Registry();
    o.pending.clear();
    for (auto& e : o.entries) e.removed = true;
    if (!o.walking) o.entries.clear();
}

bool Renderer::CoversView(const Visible& v, const ScreenProjection& view) {
    if (!v.renderer) return false;  // a chain's copy: never a backdrop
    const SpriteRenderer& r = *v.renderer;
    if (r.additive || r.color.a < 1.0f) return false;
    // The size first: most sprites are far smaller than the view, and the turn costs more.
    const float hx = std::fabs(v.halfSize.x), hy = std::fabs(v.halfSize.y);
    if (v.centre.x - hx > view.viewMin.x || v.centre.x + hx < view.viewMax.x ||
        v.centre.y - hy > view.viewMin.y || v.centre.y + hy < view.viewMax.y)
        return false;
    const float turn = r.transform().rotationZ() / 360.0f;
    if (turn != std::floor(turn)) return false;
    if (r.sprite.texture == 0) return true;
    const TextureInfo* info = TextureStore::Get(r.sprite.texture);
    return info && info->opaque;  // any part of an opaque picture is opaque
}

std::uint64_t Renderer::SortKey(float z, int sortingOrder) {
    // z's bits made to rise as z does (negative floats count down), then turned over: the
    // farthest first. Both zeros are one depth.
    std::uint32_t bits = 0;
    if (z != 0.0f) std::memcpy(&bits, &z, sizeof bits);
    const std::uint32_t rising = (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
    const std::uint32_t order = static_cast<std::uint32_t>(sortingOrder) ^ 0x80000000u;
    return (static_cast<std::uint64_t>(~rising) << 32) | order;
}

const DrawList& Renderer::BuildFrame() {
    const int width = std::max(Screen::Width(), 1);
    const int height = std::max(Screen::Height(), 1);
    list_.Clear();
    stats_ = {};
    DrawWorld(width, height);
    stats_.worldQuads = static_cast<int>(list_.QuadCount());
    RunOverlays(list_);
    stats_.quads = static_cast<int>(list_.QuadCount());
    stats_.batches = static_cast<int>(list_.Batches().size());
    return list_;
}

void Renderer::DrawWorld(int width, int height) {
    const Camera* cam = Camera::main();
    if (!cam) {
        clear_ = {0.0f, 0.0f, 0.0f, 1.0f};
        return;
    }
    clear_ = cam->backgroundColor;
    const Vec3 camPos = cam->transform().position();
    if (!(cam->orthographicSize > 0.0f) || !std::isfinite(camPos.x) || !std::isfinite(camPos.y)) {
        static bool warned = false;  // once: it would repeat every frame
        if (!warned)
            Log::Warning("render: camera size " + std::to_string(cam->orthographicSize) +
                         " or position is unusable; the world is not drawn");
        warned = true;
        return;
    }
    const ScreenProjection view =
        ScreenProjection::Make(camPos.XY(), cam->orthographicSize, width, height);

    // Cull with each sprite's bounding circle: cheap, and exact enough at the view's edge,
    // where a sprite that only might show is drawn.
    visible_.clear();
    const auto& all = RenderWorld::Instance().Renderers();
    for (const SpriteRenderer* r : all) {
        if (r->color.a <= 0.0f) continue;
        if (r->detail && !drawDetail) continue;
        const Transform& t = r->transform();
        const Vec3 p = t.position();
        const Vec3 s = t.lossyScale();
        const Vec2 half{s.x * r->sprite.size.x * 0.5f, s.y * r->sprite.size.y * 0.5f};
        const float radius = std::sqrt(half.x * half.x + half.y * half.y);
        // Written so that a NaN anywhere fails the test and the sprite is skipped; a NaN depth
        // would also break the sort's ordering.
        const bool overlaps = radius > 0.0f && std::isfinite(p.z) &&
                              p.x + radius >= view.viewMin.x && p.x - radius <= view.viewMax.x &&
                              p.y + radius >= view.viewMin.y && p.y - radius <= view.viewMax.y;
        if (!overlaps) continue;
        visible_.push_back({p.z, r->sortingOrder, r->drawSerial(), r, nullptr, 0, p.XY(), half});
    }
    // A chain's copies are culled one by one straight from its arrays, before anything is
    // sorted or drawn: a long body mostly off screen costs only its comparisons.
    std::size_t total = all.size();
    for (const SpriteChain* c : RenderWorld::Instance().Chains()) {
        if (c->color.a <= 0.0f || !c->points || c->count <= 0) continue;
        total += static_cast<std::size_t>(c->count);
        const Vec2 half{c->scale.x * c->sprite.size.x * 0.5f, c->scale.y * c->sprite.size.y * 0.5f};
        const float radius = std::sqrt(half.x * half.x + half.y * half.y);
        if (!(radius > 0.0f)) continue;
        const float baseZ = c->transform().position().z;
        const float step = c->depthStep;
        for (int i = 0; i < c->count; ++i) {
            const Vec2 p = c->points[i];
            // as a lone sprite's test, so a copy shows exactly where its sprite would
            if (!(p.x + radius >= view.viewMin.x && p.x - radius <= view.viewMax.x &&
                  p.y + radius >= view.viewMin.y && p.y - radius <= view.viewMax.y))
                continue;
            const float z = baseZ + static_cast<float>(i + 1) * step;
            if (!std::isfinite(z)) continue;
            visible_.push_back({z, c->sortingOrder, c->drawSerial(), nullptr, c, i, p, half});
        }
    }
    stats_.visibleSprites = static_cast<int>(visible_.size());
    stats_.culledSprites = static_cast<int>(total - visible_.size());

    // Far first; at one depth, lower sorting order first, then creation order (and along a
    // chain, its order). Depth and sorting order are packed into one key, so the sort moves
    // and compares small keys rather than whole entries.
    order_.resize(visible_.size());
    for (std::size_t i = 0; i < visible_.size(); ++i)
        order_[i] = {SortKey(visible_[i].z, visible_[i].sortingOrder),
                     static_cast<std::uint32_t>(i)};
    std::sort(order_.begin(), order_.end(), [this](const Ordered& a, const Ordered& b) {
        if (a.key != b.key) return a.key < b.key;
        const Visible& va = visible_[a.index];
        const Visible& vb = visible_[b.index];
        if (va.serial != vb.serial) return va.serial < vb.serial;
        return va.part < vb.part;
    });
    const auto at = [this](std::size_t i) -> const Visible& { return visible_[order_[i].index]; };

    // What lies under an opaque, upright sprite that fills the screen (the floor) is never
    // seen: drawing starts with the last such sprite. Software renderers pay for every pixel.
    std::size_t first = 0;
    for (std::size_t i = visible_.size(); i-- > 0;) {
        if (CoversView(at(i), view)) {
            first = i;
            break;
        }
    }
    stats_.hiddenSprites = static_cast<int>(first);

    const SpriteChain* infoChain = nullptr;
    const TextureInfo* chainInfo = nullptr;
    for (std::size_t i = first; i < visible_.size(); ++i) {
        const Visible& v = at(i);
        if (v.chain) {
            const SpriteChain& c = *v.chain;
            const Sprite& sp = c.sprite;
            // looked up once for a run of one chain's copies
            if (v.chain != infoChain) {
                infoChain = v.chain;
                chainInfo = sp.texture ? TextureStore::Get(sp.texture) : nullptr;
            }
            const TextureInfo* info = chainInfo;
            SpriteQuad q;
            q.centre = v.centre;
            q.halfSize = v.halfSize;
            q.rotationDeg = c.degrees ? c.degrees[v.part] : 0.0f;
            q.texture = info ? sp.texture : 0;
            q.uvMin = sp.uvMin;
            q.uvMax = sp.uvMax;
            q.color = c.color;
            q.additive = false;
            q.repeat = info && info->repeat;
            q.opaque = info ? info->opaque : true;
            EmitSpriteQuad(list_, view, q);
            continue;
        }
        const SpriteRenderer& r = *v.renderer;
        const Sprite& sp = r.sprite;
        const TextureInfo* info = sp.texture ? TextureStore::Get(sp.texture) : nullptr;
        SpriteQuad q;
        q.centre = v.centre;
        q.halfSize = v.halfSize;
        q.rotationDeg = r.transform().rotationZ();
        q.texture = info ? sp.texture : 0;
        q.uvMin = {sp.uvMin.x * r.tiling.x + r.textureOffset.x,
                   sp.uvMin.y * r.tiling.y + r.textureOffset.y};
        q.uvMax = {sp.uvMax.x * r.tiling.x + r.textureOffset.x,
                   sp.uvMax.y * r.tiling.y + r.textureOffset.y};
        q.color = r.color;
        q.additive = r.additive;
        q.repeat = info && info->repeat;
        q.opaque = info ? info->opaque : true;  // no texture: plain colour
        EmitSpriteQuad(list_, view, q);
    }
}

}  // namespace Engine
