#pragma once
// A frame's geometry in screen pixels (origin top-left), grouped into batches that share a
// texture and blend mode. World sprites and the interface both end up here; the backend submits
// each batch with one geometry call.
#include <cstdint>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/render/Texture.h"

namespace Engine {

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;  // top-left corner and size
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + w && p.y <= y + h; }
};

struct DrawVertex {
    float x, y;  // screen pixels
    float u, v;  // texture coordinates
    std::uint8_t r, g, b, a;
};

struct DrawBatch {
    TextureId texture = 0;
    bool additive = false;
    // Every pixel covers what lies below (an opaque texture at full alpha): a backend may
    // copy instead of blend.
    bool opaque = false;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

class DrawList {
  public:
    void Clear();
    // corners: top-left, top-right, bottom-right, bottom-left in screen pixels. A quad of no
    // alpha shows nothing and is left out.
    void AddQuad(TextureId texture, const Vec2 corners[4], Vec2 uvMin, Vec2 uvMax, Color color,
                 bool additive = false, bool opaque = false);
    void AddRect(TextureId texture, const Rect& r, Vec2 uvMin, Vec2 uvMax, Color color,
                 bool additive = false);
    void AddRect(const Rect& r, Color color) { AddRect(0, r, {0, 0}, {1, 1}, color); }

    const std::vector<DrawVertex>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }
    const std::vector<DrawBatch>& Batches() const { return batches_; }
    std::size_t QuadCount() const { return vertices_.size() / 4; }
    // The same geometry, colours, textures and batches: drawn, it gives the same picture.
    bool SameAs(const DrawList& other) const;

  private:
    void BeginBatch(TextureId texture, bool additive, bool opaque);
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
    std::vector<DrawBatch> batches_;
};

}  // namespace Engine
