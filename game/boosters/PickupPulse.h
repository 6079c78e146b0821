#pragma once
// Keeps an arena pickup's body alive while it waits: the whole body breathes in scale and the
// icon bobs a little above its disc. It runs only while the body is shown.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/math/Vec.h"

namespace Coilrush {

class PickupPulse : public Engine::Component {
  public:
    Engine::ObjectRef icon;    // the child that bobs
    float period = 1.6f;       // seconds per breath
    float scaleSwing = 0.08f;  // share of the body's scale
    float bobHeight = 0.12f;   // world units
    float phase = 0.0f;        // radians: pickups side by side do not breathe in step

    void Awake() override;
    void Update() override;

  private:
    Engine::Vec3 baseScale_{1.0f, 1.0f, 1.0f};
    Engine::Vec3 iconRest_{};
};

}  // namespace Coilrush
