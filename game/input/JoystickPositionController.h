#pragma once
// The touch steering target: a world object that sits up to `offset` units from the player's
// head in the joystick's direction, or (follow-the-finger play) in the direction of the finger
// from the head. The player's snake finds it by its tag and steers toward it. The direction
// holds while the stick rests and after the finger lifts.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/math/Vec.h"

namespace Coilrush {

class IngameJoystick;

class JoystickPositionController : public Engine::Component {
  public:
    float offset = 3.0f;                            // world units at full deflection
    Engine::Handle<IngameJoystick> ingameJoystick;  // scene-set
    bool followFinger = false;  // scene-set: the finger's point on the arena, not the stick

    // ---- lifecycle ----
    // A random start direction, so the snake heads somewhere before the first touch.
    void OnEnable() override;
    // Reads the stick while a finger holds it, whichever finger came first.
    void Update() override;
    // Moves to the head once every snake has moved.
    void LateUpdate() override;

    Engine::Vec2 steeringDirection() const { return joystickHelperPosInScene; }

  private:
    Engine::Vec2 joystickHelperPosInScene{};  // joystick units
    Engine::Vec3 lastJoystickPos{};           // last non-zero direction, z always 0
    bool stickWasHeld_ = false;               // in the last running frame
};

}  // namespace Coilrush
