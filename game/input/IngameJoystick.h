#pragma once
// The floating joystick of touch play: its base is hidden until a finger lands, then appears
// under it and the drag steers from there. In mouse play the joystick switches itself off.
// The finger that pressed the stick owns it until it lifts: other fingers (the thumb on the
// boost button, a second touch on the stick's half of the screen) neither move nor release it.
#include <cstdint>

#include "platform/ui/Joystick.h"

namespace Coilrush {

class IngameJoystick : public Engine::Joystick {
  public:
    // lifecycle
    void Start() override;
    // Hidden with a finger still down: that finger's lift never arrives here.
    void OnDisable() override;

    // pointer events: the primary button (or a finger) only
    void OnPointerDown(Engine::PointerEvent& e) override;
    void OnDrag(Engine::PointerEvent& e) override;
    void OnPointerUp(Engine::PointerEvent& e) override;

    // A finger (or the left mouse button) holds the stick.
    bool IsHeld() const { return held_; }
    // Where the holding finger is now, in screen pixels.
    Engine::Vec2 FingerPosition() const { return finger_; }

    // Follow-the-finger play keeps the base hidden: the finger itself is the target.
    bool showsBase = true;
    // Layout units the drawn base keeps between itself and the screen's safe edges (a notch, a
    // home bar): a finger landing nearer than that gets its base as near as it fits.
    float edgeMargin = 0.0f;

  private:
    bool Holds(const Engine::PointerEvent& e) const { return held_ && e.pointerId == pointerId_; }

    bool held_ = false;
    Engine::Vec2 finger_{};
    std::int64_t pointerId_ = 0;
};

}  // namespace Coilrush
