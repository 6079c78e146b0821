#pragma once
// Runs the interface's per-frame work from a scene object: pointer events, then tweens. Make it
// the scene's first object so widgets hear this frame's pointer before their own Update. A frame
// loop that calls UIEventSystem::Process() and Tweens::Update() itself needs no UIRuntime; never
// use both, or tweens run twice as fast.
#include "platform/core/Component.h"

namespace Engine {

class UIRuntime : public Component {
  public:
    void Update() override;
};

}  // namespace Engine
