#include "game/input/JoystickPositionController.h"

#include "game/common/MatchData.h"
#include "game/input/IngameJoystick.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"

namespace Coilrush {
namespace {

constexpr float kStartSpread = 0.5f;  // joystick units, each axis
constexpr float kNonZero = 0.00001f;
constexpr float kOnTheHead = 0.3f;  // world units

bool MatchRuns() {
    return MatchData::state.isGameStarted && !MatchData::state.isGameFinished &&
           MatchData::GetMainPlayer();
}

// From the head toward the finger's point on the arena, unit length; a finger on the head
// keeps the last direction.
Engine::Vec2 FingerDirection(Engine::Vec2 screen, Engine::Vec2 last) {
    const Engine::Camera* camera = Engine::Camera::main();
    const Engine::GameObject* player = MatchData::GetMainPlayer();
    if (!camera || !player) return last;
    const Engine::Vec3 world =
        camera->ScreenToWorldPoint({screen.x, screen.y, -camera->transform().position().z});
    const Engine::Vec2 d = world.XY() - player->transform.position().XY();
    const float length = d.Length();
    return length > kOnTheHead ? d / length : last;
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

    joystickHelperPosInScene = followFinger
                                   ? FingerDirection(stick->FingerPosition(), lastJoystickPos.XY())
                                   : stick->Direction();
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
