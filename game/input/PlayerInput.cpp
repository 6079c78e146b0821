/*
 * Reads the input devices and keeps nothing between calls, so the caller decides which device
 * wins. The pointer, the joystick helper and the turning keys each end as a world point to steer
 * toward, while the pad gives a bare direction that the caller has to place around the head. Read
 * joins the target for the current control type with the boost buttons; the turning keys, the pad
 * and the pause request have to be asked for separately.
 */
#include "game/input/PlayerInput.h"

#include <cmath>

#include "game/common/MatchData.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/math/MathUtil.h"
#include "platform/math/Trig.h"
#include "platform/render/Camera.h"

namespace Coilrush {
namespace {

using Engine::kDeg2Rad;

constexpr int kTouchControl = 0;
constexpr int kMouseControl = 1;

float MainCameraZ() {
    const Engine::Camera* camera = Engine::Camera::main();
    return camera ? camera->transform().position().z : 0.0f;
}

}  // namespace

Engine::Vec3 PlayerInput::SteeringTarget(int ctrlType, const Engine::GameObject* joystickHelper) {
    if (ctrlType == kMouseControl) {
        const Engine::Camera* camera = Engine::Camera::main();
        if (!camera) return {};
        const Engine::Vec2 mouse = Engine::Input::MousePosition();
        // The camera looks at z = 0 from negative z: this depth lands on the arena plane.
        return camera->ScreenToWorldPoint({mouse.x, mouse.y, -camera->transform().position().z});
    }
    if (ctrlType == kTouchControl) {
        const Engine::Vec3 helper =
            joystickHelper ? joystickHelper->transform.position() : Engine::Vec3{};
        return {helper.x, helper.y, -MainCameraZ()};
    }
    return {};
}

bool PlayerInput::WantsBoost(int ctrlType) {
    return Engine::Input::GetKey(Engine::Key::Space) ||
           MatchData::state.speedBoostButtonIsPressed ||
           (ctrlType == kMouseControl && Engine::Input::GetMouseButton(0));
}

int PlayerInput::TurnKeys() {
    using Engine::Input;
    using Engine::Key;
    const bool left = Input::GetKey(Key::Left) || Input::GetKey(Key::A);
    const bool right = Input::GetKey(Key::Right) || Input::GetKey(Key::D);
    return (left ? 1 : 0) - (right ? 1 : 0);
}

Engine::Vec3 PlayerInput::TurnTarget(Engine::Vec3 head, float headingDeg, int turn) {
    // Square to the side, the head's turn step closes a steady share of 90 degrees a frame:
    // a constant turning rate for as long as the key is held.
    const float a = (headingDeg + 90.0f * static_cast<float>(turn)) * kDeg2Rad;
    // With the head at (0, 0) heading 0 degrees, turn +1 gives (0, 3), -1 gives (0, -3) and 0
    // gives (3, 0), straight on.
    return {head.x + Engine::Cos(a) * kTargetDistance, head.y + Engine::Sin(a) * kTargetDistance,
            head.z};
}

Engine::Vec2 PlayerInput::PadStick() {
    const Engine::Vec2 stick{Engine::Input::GetPadAxis(Engine::PadAxis::LeftX),
                             -Engine::Input::GetPadAxis(Engine::PadAxis::LeftY)};
    // The dead zone is round: the stick's length counts, not each axis, so (0.2, 0.2) passes with
    // a length of about 0.28. A stick that passes keeps its raw length, so the result is not a
    // unit vector.
    return stick.Length() > kPadDeadZone ? stick : Engine::Vec2{};
}

bool PlayerInput::PadWantsBoost() {
    return Engine::Input::GetPadButton(Engine::PadButton::A) ||
           Engine::Input::GetPadAxis(Engine::PadAxis::RightTrigger) > 0.5f;
}

bool PlayerInput::PauseRequested() {
    return Engine::Input::GetKeyDown(Engine::Key::Escape) ||
           Engine::Input::GetPadButtonDown(Engine::PadButton::Start);
}

SteeringCommand PlayerInput::Read(int ctrlType, const Engine::GameObject* joystickHelper) {
    return {SteeringTarget(ctrlType, joystickHelper), WantsBoost(ctrlType)};
}

}  // namespace Coilrush
