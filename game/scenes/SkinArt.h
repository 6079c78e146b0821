#pragma once
// The generated snake, floor and effect pictures as textures, made once and shared by every
// scene: building them takes a while and a scene reload must not make them again.
#include <vector>

#include "platform/render/Texture.h"

namespace Coilrush {

class SkinManager;

namespace SkinArt {

// Sizes in world units at scale 1. The drawn disc of a head is a little larger than a body's,
// and the head sprite is larger again, so a head stands out from its chain.
constexpr float kHeadSpriteSize = 1.55f;
constexpr float kBodySpriteSize = 1.45f;
constexpr float kBoostGlowSpriteSize = 2.2f;
constexpr float kPlayerOutlineSpriteSize = 1.72f;
// The magnet picture's rim sits at 94 % of its half-size; this puts the rim on a radius-5 circle.
constexpr float kMagnetCircleSpriteSize = 10.64f;

// per skin ID, in skin order
const std::vector<Engine::Sprite>& HeadSprites();
const std::vector<Engine::Sprite>& BodySprites();
// per floor ID; repeating textures, to be tiled across the arena
const std::vector<Engine::Sprite>& FloorSprites();
// A skin ID outside the catalogue gives skin 0.
Engine::Sprite HeadSprite(int skinID);
Engine::Sprite BodySprite(int skinID);
// white, to be tinted
Engine::Sprite BoostGlowSprite();
Engine::Sprite MagnetCircleSprite();
// A white ring a little larger than a head: the player's outline.
Engine::Sprite PlayerOutlineSprite();
// The arrow that points at the player's snake near the view's edges, one unit tall.
Engine::Sprite PlayerArrowSprite();

// Fills the manager's skin and floor lists (call before it wakes, inside the scene build),
// making every picture it may show.
void StockSkinManager(SkinManager& manager);

}  // namespace SkinArt
}  // namespace Coilrush
