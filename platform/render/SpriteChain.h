#pragma once
// Many copies of one sprite at points another component keeps in arrays (a snake's body): one
// component draws them all, each culled on its own. Copy i lies at points[i], turned to
// degrees[i], scaled by scale, at the depth of its object plus (i + 1) depth steps: later
// copies lie further away and are drawn beneath.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Vec.h"
#include "platform/render/Texture.h"

namespace Engine {

class SpriteChain : public Component {
  public:
    Sprite sprite;
    Color color = Color::White();
    int sortingOrder = 0;
    // World positions and rotations, count of each; the owner sets them whenever its arrays
    // change size or move.
    const Vec2* points = nullptr;
    const float* degrees = nullptr;
    int count = 0;
    Vec2 scale{1.0f, 1.0f};
    float depthStep = 0.0001f;

    float DepthOf(int i) const;

    void OnEnable() override;
    void OnDisable() override;

    std::uint64_t drawSerial() const { return drawSerial_; }

  private:
    friend class RenderWorld;
    int slot_ = -1;
    std::uint64_t drawSerial_ = 0;
};

}  // namespace Engine
