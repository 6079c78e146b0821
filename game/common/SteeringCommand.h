#pragma once
// One frame's steering of the player's snake: where to head and whether a boost is wanted.
// The player's input (mouse, keyboard, joystick, boost button), the autopilot and tests all
// hand the snake such a command, so the snake never sees raw input and all of them drive the
// same steering code.
#include "platform/math/Vec.h"

namespace Coilrush {

struct SteeringCommand {
    Engine::Vec3 target{};  // world point to steer toward
    bool boost = false;     // the player asks for a boost (granted only with enough parts)
};

}  // namespace Coilrush
