#pragma once
// What the running boosters do to the player's snake, as two plain numbers, so the snakes need
// not know how the booster inventory keeps its timers.
namespace Coilrush {

// Factor on the player's forward speed: 1.5 while the extra-speed booster runs, else 1.
float BoosterExtraSpeed();
// Factor on the body parts a completed food portion adds: 2 while the score multiplier runs,
// else 1.
int BoosterScoreMultiplier();

}  // namespace Coilrush
