#pragma once
// Food looks: each food skin is a set of 64 x 64 icons an item picks from at random. Skins whose
// icons are white and grey are meant to be tinted with one of their colours; the candy skin is
// drawn in its own colours. Also the soft sprites of the flight trail and the ghost-food glow.
#include <vector>

#include "game/art/Rgba.h"
#include "platform/render/Image.h"

namespace Coilrush::Art {

constexpr int kFoodSkinCount = 4;
constexpr int kFoodIconSize = 64;    // pixels, square
constexpr int kFoodTrailSize = 64;   // pixels, square
constexpr int kGhostGlowSize = 128;  // pixels, square

const char* FoodSkinName(int skin);
int FoodIconCount(int skin);
Engine::Image MakeFoodIcon(int skin, int icon);
// Tints to choose from; a single white entry for skins that are drawn in colour.
std::vector<Rgba> FoodColors(int skin);
bool FoodUsesRandomColors(int skin);

// A soft white dot with a bright core, stamped along a flying item's path.
Engine::Image MakeFoodTrail();
// A soft white halo with a faint ripple, shown behind ghost food.
Engine::Image MakeGhostGlow();

}  // namespace Coilrush::Art
