#pragma once
// The boot scene "Init".
namespace Coilrush {

// Registers "Init" with the scene manager.
void RegisterInitScene();

}  // namespace Coilrush
