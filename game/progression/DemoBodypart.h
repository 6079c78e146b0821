#pragma once
// One segment of the shop's preview snake: it trails its predecessor up and down only, with a
// critically damped spring, so a bob of the head runs down the chain as a wave.
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace Coilrush {

class DemoBodypart : public Engine::Component {
  public:
    static constexpr float kFollowTime = 0.1f;  // seconds of smoothing

    int partIndex = 0;         // 0 = right behind the head
    Engine::ObjectRef owner;   // the object carrying the DemoSnake
    Engine::ObjectRef target;  // the head for segment 0, else the segment before
    Engine::Handle<Engine::SpriteRenderer> bodyShape;

    // after every Update: the head has moved for this frame
    void LateUpdate() override { DelayedFollow(); }
    void DelayedFollow();

  private:
    float velY = 0.0f;  // the spring's velocity, carried between frames
};

}  // namespace Coilrush
