#include "game/input/JoystickPositionController.h"

#include "game/common/MatchData.h"
#include "game/input/IngameJoystick.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"

namespace Coilrush {
namespace {

constexpr float kStartSpread = 0.5f;  // joystick units, each axis
constexpr float kNonZero = 0.00001f;
constexpr int kPrimaryPointer = 0;  // the left mouse button, also the first finger

bool MatchRuns() {
    return MatchData::state.isGameStarted && !MatchData::state.isGameFinished &&
           MatchData::GetMainPlayer();
}

}  // namespace

void JoystickPositionController::OnEnable() {
    const float x = Engine::Random::Range(-kStartSpread, kStartSpread);
    const float y = Engine::Random::Range(-kStartSpread, kStartSpread);
    joystickHelperPosInScene = {x, y};
    lastJoystickPos = {x, y, 0.0f};
}

void JoystickPositionController::Update() {
    if (!MatchRuns()) return;
    using Engine::Input;
    if (Input::GetMouseButtonUp(kPrimaryPointer))
        lastJoystickPos = {joystickHelperPosInScene.x, joystickHelperPosInScene.y, 0.0f};
    if (!Input::GetMouseButton(kPrimaryPointer)) return;

    const IngameJoystick* stick = ingameJoystick.Get();
    joystickHelperPosInScene = stick ? stick->Direction() : Engine::Vec2{};
    if (joystickHelperPosInScene.Length() >= kNonZero) {
        lastJoystickPos = {joystickHelperPosInScene.x, joystickHelperPosInScene.y, 0.0f};
    } else if (lastJoystickPos.Length() >= kNonZero) {
        // A stick at rest keeps the last direction.
        joystickHelperPosInScene = lastJoystickPos.XY();
    }
}

void JoystickPositionController::LateUpdate() {
    if (!MatchRuns()) return;
    const Engine::Vec3 head = MatchData::GetMainPlayer()->transform.position();
    transform().SetPosition(
        head + Engine::Vec3{joystickHelperPosInScene.x, joystickHelperPosInScene.y, 0.0f} * offset);
}

}  // namespace Coilrush
