#pragma once
// Scrolls the texture of its object's sprite without end, for animated surfaces: one full width
// every 15 s and one full height every 25 s of game time, toward negative coordinates. The
// sprite's texture must repeat.
#include "platform/core/Component.h"
#include "platform/math/Vec.h"
#include "platform/render/SpriteRenderer.h"

namespace Coilrush {

// The offset after t seconds of game time.
Engine::Vec2 ScrollOffset(double t);

class TextureScroller : public Engine::Component {
  public:
    void Awake() override;
    void Update() override;

  private:
    Engine::Handle<Engine::SpriteRenderer> r;
};

}  // namespace Coilrush
