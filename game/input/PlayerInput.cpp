#include "game/input/PlayerInput.h"

#include "game/common/MatchData.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace Coilrush {
namespace {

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

SteeringCommand PlayerInput::Read(int ctrlType, const Engine::GameObject* joystickHelper) {
    return {SteeringTarget(ctrlType, joystickHelper), WantsBoost(ctrlType)};
}

}  // namespace Coilrush
