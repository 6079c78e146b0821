#pragma once
// Something lying in the arena that the player's head collects on contact (the booster
// pickups derive from it). The player's contact rules request the effects and the sound, then
// hand the collection to the pickup, so the snakes need not know what a pickup gives.
#include "platform/core/Component.h"

namespace Coilrush {

class ArenaPickup : public Engine::Component {
  public:
    // Effect shown at the player on collection; -1 lets the effect factory pick one at random.
    int vfxID = -1;

    // The player's head has touched it: give what it gives, then go away for a while.
    virtual void OnCollected() = 0;
};

}  // namespace Coilrush
