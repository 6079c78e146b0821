#pragma once
// The arena's ground: tileable floors to choose from in the settings, the tile that runs along
// the arena's border and the dark fill beyond it. All tiles repeat seamlessly on both axes; the
// wall's two light strips are white, to be tinted and stretched along the wall.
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
// The wall's light falling onto the floor: full at the top row, gone at the bottom.
Engine::Image MakeWallGlow();
// A thin bright line with a soft halo across its height: the wall's lit inner lip.
Engine::Image MakeWallEdge();

}  // namespace Coilrush::Art
