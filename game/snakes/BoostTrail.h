#pragma once
// The streak a boosting snake leaves: glowing puffs in its skin's colour, dropped behind its
// tail while it boosts, so a boost shows at a glance, the player's and every bot's alike.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace Engine {
class ParticleSystem;
}

namespace Coilrush {

constexpr float kBoostTrailPuffsPerSecond = 40.0f;

class BoostTrail : public Engine::Component {
  public:
    // Scene-set: a world-space emitter on a child of the snake's own object, with no bursts of
    // its own; the trail moves it to the tail and emits.
    Engine::Handle<Engine::ParticleSystem> puffs;

    // After the snake has moved: the tail is where this frame leaves it.
    void LateUpdate() override;

  private:
    float carry_ = 0.0f;  // puffs short of a whole one
    int tintedFor_ = -1;  // the skin the puffs were coloured for
};

}  // namespace Coilrush
