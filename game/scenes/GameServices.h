#pragma once
// The game's answer to SceneServices: the scene builders install it before any scene is built
// (and the reset back to a fresh program installs it again), so every component that asks for a
// sound, an effect, a shake, a death or the boost button reaches the one that does it.
namespace Coilrush {

void InstallGameServices();

}  // namespace Coilrush
