#pragma once
// The game's collision layers, named with the engine once at start-up. The numbers are fixed:
// the bots' sensor rays look at layer 8 by number, so "Snake" must be 8.
#include <cstdint>

#include "platform/core/Layers.h"

namespace Coilrush {

constexpr int kSnakeLayer = 8;  // snake heads and bodies, and the border
constexpr int kFoodLayer = 9;   // food of every kind
constexpr std::uint32_t kSnakeLayerMask = Engine::LayerBit(kSnakeLayer);
constexpr std::uint32_t kFoodLayerMask = Engine::LayerBit(kFoodLayer);

// Gives the layers above their names ("Snake", "Food"); safe to call more than once. Runs where
// the game starts and wherever a test builds game objects without starting the game.
void DefineGameLayers();

}  // namespace Coilrush
