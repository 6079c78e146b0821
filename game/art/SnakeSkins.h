#pragma once
// Snake skins: a round body segment and a matching head for each skin, each skin with its own
// hue and pattern, plus an accent colour for its glow and labels. Sprites face +x (the head's
// eyes look right) and are drawn centred on the snake's part.
#include "game/art/Rgba.h"
#include "platform/render/Image.h"

namespace Coilrush::Art {

constexpr int kSnakeSkinCount = 12;
constexpr int kSnakeSpriteSize = 128;  // pixels; heads and bodies are square
// Radius of the drawn disc as a fraction of the sprite's size: the head looks a little larger.
constexpr float kSnakeBodyRadius = 0.45f;
constexpr float kSnakeHeadRadius = 0.48f;

Engine::Image MakeSnakeBody(int skinID);
Engine::Image MakeSnakeHead(int skinID);
const char* SnakeSkinName(int skinID);
// The skin's bright signature colour (boost glow, trail, name tag).
Rgba SkinAccent(int skinID);

}  // namespace Coilrush::Art
