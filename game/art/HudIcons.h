#pragma once
// The match HUD's own icons: a trophy beside the score, a snake head beside the count of
// enemies left, a stopwatch beside the clock, and for the rewards a coin and the star that
// carries the player's level. Coloured with a dark outline, kUiIconSize pixels square,
// readable over any floor.
#include "platform/render/Image.h"

namespace Coilrush::Art {

Engine::Image MakeTrophyIcon();
Engine::Image MakeEnemyHeadIcon();
Engine::Image MakeStopwatchIcon();
Engine::Image MakeCoinIcon();
// A plain star with room for a number in its middle.
Engine::Image MakeLevelStarIcon();
// A toothed wheel with a hole: the settings.
Engine::Image MakeGearIcon();

}  // namespace Coilrush::Art
