#pragma once
// The loading screen between the boot and the menu.
namespace Coilrush {

inline constexpr const char* kLoadingScene = "Loading";

// Registers the loading screen's scene with the scene manager.
void RegisterLoadingScene();

}  // namespace Coilrush
