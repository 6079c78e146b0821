#pragma once
// Sits on the player's snake object, just before its PlayerController, and each running frame
// writes the snake's steering command: from the pointer or the joystick's world helper, or
// from the autopilot (--autopilot). Being the component right before the snake's, it runs
// immediately before the snake reads the command in the same late frame.
#include "game/input/Autopilot.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace Coilrush {

class PlayerController;

class PlayerInputController : public Engine::Component {
  public:
    // ---- lifecycle ----
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // This frame's command for the snake, as the controls (or the autopilot) give it.
    SteeringCommand ReadCommand(const PlayerController& snake);

    // The object tagged "JoystickPositionController", which the joystick control places in
    // the arena at the point the player steers to; unused with mouse control.
    Engine::ObjectRef joystickHelper;

  private:
    Engine::Handle<PlayerController> snake_;
    AutopilotSteering autopilot_;
};

}  // namespace Coilrush
