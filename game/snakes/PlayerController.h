#pragma once
// The player's snake: each running frame it takes a steering command (pointer, joystick or the
// autopilot), turns its head toward the target at a limited rate, moves forward and boosts
// while asked to, paying one body part per 100 boosted frames. Its contact rules (eating,
// pickups, kills, dying) are in PlayerContacts.cpp.
#include "game/shell/Autopilot.h"
#include "game/shell/PlayerInput.h"
#include "game/snakes/Snake.h"
#include "platform/math/Vec.h"

namespace Engine {
class Collider;
}

namespace Coilrush {

// Heading in degrees (atan2 of y, x) of a direction; a zero direction gives 0.
float HeadingOf(Engine::Vec3 direction);
// The head's next rotation: from currentDeg, t of the shorter way toward targetDeg (a change
// of 190 degrees is made as -170).
float TurnStep(float currentDeg, float targetDeg, float t);

class PlayerController : public Snake {
  public:
    // ---- lifecycle ----
    void Awake() override;
    void Start() override;
    void Update() override;  // the development key
    // After all per-frame work: read the command, boost, steer.
    void LateUpdate() override;

    // ---- steering ----
    // The frame's steps once the match runs: boost, target, direction, turn, move.
    void Steer(const SteeringCommand& command);
    void HandleBoostState(int _ctrlType);
    void ReduceBodyparts();
    Engine::Vec3 Get2dMousePosition(int _ctrlType) const;
    Engine::Vec3 GetDirectionToMouse() const;
    void RotateTowardsInput();
    void MoveTowardsInput();

    // ---- looks ----
    void UpdateSkin(int skinID);

    // ---- contact rules (PlayerContacts.cpp) ----
    void OnTriggerEnter(Engine::Collider& other) override;
    // The magnet circle hands over food that enters it while the magnet runs.
    void OnMagnetTriggerEnter(Engine::Collider& other);

    bool boosting() const { return boosting_; }

  private:
    // Applies this frame's boost decision and its sound, glow and body-part cost.
    void ApplyBoost(bool wantsBoost);
    void EatFood(Engine::GameObject& food, int itemsPerPart, int partsPerPortion, int sfxID);
    void CollectBooster(Engine::GameObject& pickup);
    void DieByContact();
    void RunDevKeys();

    Engine::ObjectRef joystickHelper;
    bool canPlaySpeedBoostSfx = true;
    bool boosting_ = false;
    AutopilotSteering autopilot_;
};

}  // namespace Coilrush
