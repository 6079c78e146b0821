/*
 * Registers the snake and food layer names under their fixed numbers.
 */
#include "game/common/GameLayers.h"

namespace Coilrush {

void DefineGameLayers() {
    Engine::Layers::Define("Snake", kSnakeLayer);
    Engine::Layers::Define("Food", kFoodLayer);
}

}  // namespace Coilrush
