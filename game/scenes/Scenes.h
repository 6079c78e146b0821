#pragma once
// The game's start-up with the engine: names the game's layers, then registers every scene
// with the scene manager, in build order.
#include <string>

namespace Coilrush {

void RegisterScenes();
// The scene a normal start opens.
std::string BootSceneName();

}  // namespace Coilrush
