#pragma once
// The floating joystick of touch play: its base is hidden until a finger lands, then appears
// under it and the drag steers from there. In mouse play the joystick switches itself off.
#include "platform/ui/Joystick.h"

namespace Coilrush {

class IngameJoystick : public Engine::Joystick {
  public:
    // lifecycle
    void Start() override;

    // pointer events: the primary button (or a finger) only
    void OnPointerDown(Engine::PointerEvent& e) override;
    void OnDrag(Engine::PointerEvent& e) override;
    void OnPointerUp(Engine::PointerEvent& e) override;
};

}  // namespace Coilrush
