#pragma once
// A pretend finger for touch play without a touch screen: while the match runs it holds one
// finger on the joystick and sweeps it around, through the same input path real touches take.
// It shows the floating joystick at work in headless screenshots and demos. Under the autopilot
// the finger points where the snake heads, so the stick on screen matches the steering.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/math/Vec.h"

namespace Coilrush {

class IngameJoystick;

class TouchDemoFinger : public Engine::Component {
  public:
    // Asked for by the command line; autopilot runs in touch play get the finger as well.
    static inline bool enabled = false;
    static constexpr std::int64_t kFingerId = 9001;  // clear of the ids real screens use

    Engine::Handle<IngameJoystick> joystick;  // scene-set
    float sweepSpeed = 40.0f;                 // degrees per second without the autopilot

    // ---- lifecycle ----
    void Update() override;
    void OnDisable() override;  // lifts the finger

  private:
    void Lift();

    bool down_ = false;
    float sweepAngle_ = 0.0f;  // degrees
    Engine::Vec2 at_{};        // screen pixels, where the finger is now
};

}  // namespace Coilrush
