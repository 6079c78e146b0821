/*
 * Chooses one steering command per running frame and stores it on the snake. A replayed command
 * comes first; without one, the autopilot, if enabled, replaces all live controls, and otherwise
 * the pointer, joystick or keys set the target and a pad in use overrides it. A command read live
 * passes through the replay session before the snake gets it. The snake is looked up in Start, and
 * while it is missing no command is written.
 */
#include "game/input/PlayerInputController.h"

#include "game/common/DevMode.h"
#include "game/common/MatchData.h"
#include "game/input/PlayerInput.h"
#include "game/input/ReplaySession.h"
#include "game/progression/PlaySettings.h"
#include "game/snakes/PlayerController.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/ui/UIEventSystem.h"

namespace Coilrush {
namespace {

constexpr int kTouchControl = 0;
constexpr int kMouseControl = 1;

Engine::ObjectRef FindJoystickHelper() {
    Engine::GameObject* helper = Engine::Scene::Current().FindWithTag("JoystickPositionController");
    return helper ? helper->Ref() : Engine::ObjectRef{};
}

}  // namespace

// ---- lifecycle ----

void PlayerInputController::Awake() {
    joystickHelper = FindJoystickHelper();
    turnWithKeys = PlaySettings::Get(PlaySettings::kMouseSteering) == PlaySettings::kTurnKeys;
    lastMouse_ = Engine::Input::MousePosition();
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
    PlayerController* snake = snake_.Get();
    if (!snake) return;
    // A replay steers as the recording did; a recorded match steers by the command as kept.
    const Engine::Vec3 head = snake->transform().position();
    // Live controls are read in the else branch alone, so a replayed frame leaves the pad and
    // mouse state kept by ReadCommand untouched.
    if (const auto replayed = ReplaySession::ReplayedCommand(head))
        snake->steering = *replayed;
    else
        snake->steering = ReplaySession::RecordCommand(ReadCommand(*snake), head);
}

SteeringCommand PlayerInputController::ReadCommand(const PlayerController& snake) {
    if (Autopilot::enabled) return autopilot_.Steer(snake);
    const int ctrlType = MatchData::state.controlType;
    SteeringCommand command = PlayerInput::Read(ctrlType, joystickHelper.Get());
    const Engine::Transform& head = snake.transform();
    if (ctrlType == kMouseControl && turnWithKeys) {
        command.target =
            PlayerInput::TurnTarget(head.position(), head.rotationZ(), PlayerInput::TurnKeys());
        Engine::UIEventSystem::ClaimArrowKeys();  // they turn the snake, not the menu focus
    }

    const Engine::Vec2 stick = PlayerInput::PadStick();
    const Engine::Vec2 mouse = Engine::Input::MousePosition();
    // A deflected stick wins even if the mouse moves in the same frame. The division brings its
    // direction to unit length, so a light push puts the target as far out as a full one.
    if (stick.Length() > 0.0f) {
        padHeading_ = stick / stick.Length();
        padSteers_ = true;
    } else if (mouse != lastMouse_ || !Engine::Input::Touches().empty()) {
        padSteers_ = false;
    }
    // Stored in pad frames too, so a mouse nudged while the stick was held does not end pad
    // steering when the stick is let go.
    lastMouse_ = mouse;
    if (padSteers_) {
        const Engine::Vec3 p = head.position();
        command.target = {p.x + padHeading_.x * PlayerInput::kTargetDistance,
                          p.y + padHeading_.y * PlayerInput::kTargetDistance, p.z};
    }
    command.boost = command.boost || PlayerInput::PadWantsBoost();
    return command;
}

}  // namespace Coilrush
