/*
 * Passes the speed factor and the score multiplier on from BoostersController, storing nothing
 * itself.
 */
#include "game/boosters/BoosterEffects.h"

#include "game/boosters/BoostersController.h"

namespace Coilrush {

float BoosterExtraSpeed() {
    return BoostersController::GetExtraSpeed();
}
int BoosterScoreMultiplier() {
    return BoostersController::GetScoreMultiplier();
}

}  // namespace Coilrush
