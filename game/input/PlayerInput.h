#pragma once
// Turns what the player does with mouse, keyboard, joystick, game pad and the on-screen boost
// button into one steering command per frame.
#include "game/common/SteeringCommand.h"
#include "platform/math/Vec.h"

namespace Engine {
class GameObject;
}

namespace Coilrush {

class PlayerInput {
  public:
    // controlType 1 (mouse): the pointer on the arena plane. 0 (touch): the joystick's world
    // helper, at a depth of minus the camera's z. Anything else: the origin.
    static Engine::Vec3 SteeringTarget(int ctrlType, const Engine::GameObject* joystickHelper);
    // Space, the on-screen boost button, or (mouse control only) the left button.
    static bool WantsBoost(int ctrlType);
    static SteeringCommand Read(int ctrlType, const Engine::GameObject* joystickHelper);

    // ---- turning keys (mouse play set to keys) ----
    // +1 while Left or A is held (turn left), -1 for Right or D, 0 for both or neither.
    static int TurnKeys();
    // Where a snake at `head` heading `headingDeg` steers for a turn: straight on, or square to
    // its left or right, kTargetDistance ahead.
    static Engine::Vec3 TurnTarget(Engine::Vec3 head, float headingDeg, int turn);

    // ---- game pads ----
    // The left stick as a direction on the arena (y up), zero inside the dead zone.
    static Engine::Vec2 PadStick();
    // A held or the right trigger past half way.
    static bool PadWantsBoost();
    // Escape or the pad's Start went down this frame: what pauses a match.
    static bool PauseRequested();

    static constexpr float kTargetDistance = 3.0f;  // world units, as the joystick's helper
    static constexpr float kPadDeadZone = 0.25f;
};

}  // namespace Coilrush
