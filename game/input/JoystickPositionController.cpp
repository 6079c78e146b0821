#include "game/input/JoystickPositionController.h"

#include "game/common/MatchData.h"
#include "game/input/IngameJoystick.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace Coilrush {
namespace {

constexpr float kStartSpread = 0.5f;  // joystick units, each axis
constexpr float kNonZero = 0.00001f;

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
    // The stick's own finger, not the first finger on the screen: with the boost button held
    // by one thumb, the other steers, and either may lift and land again in any order.
    const IngameJoystick* stick = ingameJoystick.Get();
    const bool held = stick && stick->IsHeld();
    if (stickWasHeld_ && !held)
        lastJoystickPos = {joystickHelperPosInScene.x, joystickHelperPosInScene.y, 0.0f};
    stickWasHeld_ = held;
    if (!held) return;

    joystickHelperPosInScene = stick->Direction();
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
