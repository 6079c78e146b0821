#pragma once
// Builds the arena scene "Game".
namespace Coilrush {

void BuildGameScene();

}  // namespace Coilrush
