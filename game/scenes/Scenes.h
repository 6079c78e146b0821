#pragma once
// Registers every scene of the game with the scene manager, in build order.
#include <string>

namespace Coilrush {

void RegisterScenes();
// The scene a normal start opens.
std::string BootSceneName();

}  // namespace Coilrush
