#pragma once
// The hold-to-boost button of touch play: pressing it asks the match for a boost, lifting the
// finger ends the request. Every finger on the button holds it; fingers elsewhere (the one on
// the joystick) never end it.
#include "platform/core/Component.h"
#include "platform/ui/PointerEvent.h"

namespace Coilrush {

class SpeedBoostController : public Engine::Component, public Engine::IPointerHandler {
  public:
    // pointer events: the primary button (or a finger) only
    std::uint32_t PointerEvents() const override {
        return Engine::kPointerDown | Engine::kPointerUp;
    }
    void OnPointerDown(Engine::PointerEvent& e) override;
    void OnPointerUp(Engine::PointerEvent& e) override;
    // Hidden with fingers still down: their lifts never arrive here.
    void OnDisable() override { pointersDown_ = 0; }

  private:
    int pointersDown_ = 0;  // pointers that pressed here and have not lifted
};

}  // namespace Coilrush
