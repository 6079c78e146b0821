#pragma once
// A booster pickup lying in the arena. The player's head switches its booster on by touching
// it (the player's contact rules call ApplyReposition right after); the pickup then hides,
// jumps to a random spot of the arena and comes back 5 s later. It starts hidden, so none can
// be collected in the first 5 s of a match.
#include "game/boosters/BoosterTypes.h"
#include "game/snakes/ArenaPickup.h"
#include "platform/core/ObjectRef.h"
#include "platform/time/Routine.h"

namespace Engine {
class Collider;
}

namespace Coilrush {

class IngameBoosterController : public ArenaPickup {
  public:
    static constexpr float repositionCooldown = 5.0f;  // seconds hidden after a collection

    // ---- scene-set ----
    BoosterTypes boosterID = BoosterTypes::Unzoom;  // vfxID: ArenaPickup
    Engine::ObjectRef bodyParent;                   // what the player sees in the arena
    Engine::ObjectRef minimapIcon;                  // the marker on the minimap

    // ---- lifecycle ----
    void Awake() override;  // finds its own trigger
    void Start() override;  // hides itself and moves: the first show is 5 s away

    // ---- collection ----
    // Switches the booster on, then ApplyReposition.
    void OnCollected() override;
    void ApplyReposition();
    Engine::Routine ApplyRepositionCo();

    // The pickup can be touched now (body shown, trigger on).
    bool IsAvailable() const;
    int ID() const { return static_cast<int>(boosterID); }

  private:
    void SetShown(bool shown);

    Engine::Handle<Engine::Collider> boosterCollider;
};

}  // namespace Coilrush
