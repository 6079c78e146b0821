#pragma once
// The match HUD's own icons: a trophy beside the score, a snake head beside the count of
// enemies left, and a stopwatch beside the clock. Coloured with a dark outline, kUiIconSize
// pixels square, readable over any floor.
#include "platform/render/Image.h"

namespace Coilrush::Art {

Engine::Image MakeTrophyIcon();
Engine::Image MakeEnemyHeadIcon();
Engine::Image MakeStopwatchIcon();

}  // namespace Coilrush::Art
