#pragma once
// Sits on the player's snake object, just before its PlayerController, and each running frame
// writes the snake's steering command: from the pointer (or, as the player chose, the turning
// keys) or the joystick's world helper, from a game pad's stick once it moves, or from the
// autopilot (--autopilot). Being the component right before the snake's, it runs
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
    // Mouse play turns with the arrow keys or A and D instead of following the pointer; read
    // from the player's settings when the snake wakes.
    bool turnWithKeys = false;

  private:
    Engine::Handle<PlayerController> snake_;
    AutopilotSteering autopilot_;
    // The pad's last direction steers until the mouse moves or a finger lands.
    Engine::Vec2 padHeading_{};
    bool padSteers_ = false;
    Engine::Vec2 lastMouse_{};
};

}  // namespace Coilrush
