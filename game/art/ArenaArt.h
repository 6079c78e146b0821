#pragma once
// The arena's ground: tileable floors to choose from in the settings, the tile that runs along
// the arena's border and the dark fill beyond it. All tiles repeat seamlessly on both axes.
#include "platform/render/Image.h"

namespace Coilrush::Art {

constexpr int kArenaFloorCount = 4;
constexpr int kArenaFloorSize = 256;   // pixels, square
constexpr int kBorderTileSize = 64;    // pixels, square
constexpr int kOutsideFillSize = 128;  // pixels, square

Engine::Image MakeArenaFloor(int floorID);
const char* ArenaFloorName(int floorID);
// Hazard stripes between steel rails that run along x (a rail sits on the top and bottom edges).
Engine::Image MakeBorderTile();
Engine::Image MakeOutsideFill();

}  // namespace Coilrush::Art
