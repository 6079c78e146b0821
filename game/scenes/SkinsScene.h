#pragma once
// The "Skins" scene: the skin shop with its preview snake.
namespace Coilrush {

// Registers "Skins" with the scene manager.
void RegisterSkinsScene();

}  // namespace Coilrush
