#pragma once
// The short comet tail of a moving food item: a soft streak from where the item is now back to
// where it was a few frames ago, with a wider, fainter glow around it. It is drawn only while
// the item moves; a still item shows nothing and costs one comparison a frame.
#include <array>

#include "platform/core/GameObject.h"
#include "platform/math/Vec.h"
#include "platform/render/SpriteRenderer.h"

namespace Coilrush {

class FoodTrail : public Engine::Component {
  public:
    // Renderers of the bright core (on the trail's own object) and of the glow (on a child
    // scaled relative to it); template-set.
    Engine::Handle<Engine::SpriteRenderer> core;
    Engine::Handle<Engine::SpriteRenderer> glow;
    float width = 0.32f;  // world units across the core

    void SetTint(Engine::Color tint);

    // ---- lifecycle ----
    void OnEnable() override { Restart(); }
    void LateUpdate() override;

  private:
    static constexpr int kSamples = 7;  // frames of history: the tail's length

    void Restart();
    void ShowStreak(bool shown);

    std::array<Engine::Vec2, kSamples> samples_{};  // ring of the item's recent positions
    int newest_ = 0;
    int count_ = 0;
    bool streakShown_ = true;
    float coreAlpha_ = 0.85f;
    float glowAlpha_ = 0.35f;
};

}  // namespace Coilrush
