#include "game/boosters/BoosterEffects.h"

namespace Coilrush {

// No booster runs until the inventory exists.
float BoosterExtraSpeed() { return 1.0f; }
int BoosterScoreMultiplier() { return 1; }

}  // namespace Coilrush
