#include "game/input/PlayerInputController.h"

#include "game/common/DevMode.h"
#include "game/common/MatchData.h"
#include "game/input/PlayerInput.h"
#include "game/snakes/PlayerController.h"
#include "platform/core/Scene.h"
#include "platform/log/Log.h"

namespace Coilrush {
namespace {

constexpr int kTouchControl = 0;

Engine::ObjectRef FindJoystickHelper() {
    Engine::GameObject* helper = Engine::Scene::Current().FindWithTag("JoystickPositionController");
    return helper ? helper->Ref() : Engine::ObjectRef{};
}

}  // namespace

// ---- lifecycle ----

void PlayerInputController::Awake() {
    joystickHelper = FindJoystickHelper();
}

void PlayerInputController::Start() {
    snake_ = gameObject().GetComponent<PlayerController>();
    if (!snake_) Engine::Log::Warning("input: " + gameObject().name + " has no PlayerController");
    // The helper may have been placed after the snake woke.
    if (!joystickHelper) joystickHelper = FindJoystickHelper();
    if (!joystickHelper && MatchData::state.controlType == kTouchControl)
        Engine::Log::Warning(
            "player: no object tagged JoystickPositionController, steering to "
            "the origin");
}

void PlayerInputController::LateUpdate() {
    // The snake steers only while the match runs; the autopilot thinks only then, too.
    if (!MatchData::state.isGameStarted || MatchData::state.isGameFinished) return;
    if (PlayerController* snake = snake_.Get()) snake->steering = ReadCommand(*snake);
}

SteeringCommand PlayerInputController::ReadCommand(const PlayerController& snake) {
    if (Autopilot::enabled) return autopilot_.Steer(snake);
    return PlayerInput::Read(MatchData::state.controlType, joystickHelper.Get());
}

}  // namespace Coilrush
