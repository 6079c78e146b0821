#pragma once
// Turns what the player does with mouse, keyboard, joystick and the on-screen boost button into
// one steering command per frame.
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
};

}  // namespace Coilrush
