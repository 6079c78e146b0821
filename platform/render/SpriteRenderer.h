#pragma once
// Draws a sprite at its object's transform. Larger world z is further away and drawn first;
// equal z keeps creation order.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Vec.h"
#include "platform/render/Texture.h"

namespace Engine {

class SpriteRenderer : public Component {
  public:
    Sprite sprite;
    Color color = Color::White();
    // Draw order among renderers at the same depth band; lower first. Most objects keep 0.
    int sortingOrder = 0;
    // Material texture offset and tiling (scrolling and repeating surfaces).
    Vec2 textureOffset{0.0f, 0.0f};
    Vec2 tiling{1.0f, 1.0f};
    bool additive = false;  // glows and sparks
    // A finishing touch (a glow, a halo) that low quality leaves out: drawn only while
    // Renderer::drawDetail holds.
    bool detail = false;

    void OnEnable() override;
    void OnDisable() override;

    std::uint64_t drawSerial() const { return drawSerial_; }

  private:
    friend class RenderWorld;
    int slot_ = -1;
    std::uint64_t drawSerial_ = 0;
};

}  // namespace Engine
