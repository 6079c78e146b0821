#pragma once
// The player's snake: each running frame it reads its steering command (written by the input
// component beside it: pointer, joystick or the autopilot), turns its head toward the target
// at a limited rate, moves forward and boosts while asked to, paying one body part per 100
// boosted ticks of 1/60 s. Its contact rules (eating, pickups, kills, dying) are in
// PlayerContacts.cpp.
#include "game/common/SteeringCommand.h"
#include "game/snakes/Snake.h"

namespace Engine {
class Collider;
}

namespace Coilrush {

class PlayerController : public Snake {
  public:
    // ---- lifecycle ----
    void Awake() override;
    void Start() override;
    void Update() override;  // the development key
    // After all per-frame work: read the command, boost, steer.
    void LateStep() override;

    // ---- steering ----
    // This frame's command; the input component writes it just before the late frame.
    SteeringCommand steering;
    // The frame's steps once the match runs: boost, then turn and move toward the target.
    void Steer(const SteeringCommand& command);
    void ReduceBodyparts();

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
    void DieByContact(int cause);  // a DeathStats cause
    void RunDevKeys();

    bool canPlaySpeedBoostSfx = true;
    bool boosting_ = false;
    float devFoodCarry_ = 0.0f;
};

}  // namespace Coilrush
