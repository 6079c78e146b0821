#pragma once
// The "Menu" scene: the game's title and one button per game mode.
namespace Coilrush {

// Registers "Menu" with the scene manager.
void RegisterMenuScene();

}  // namespace Coilrush
