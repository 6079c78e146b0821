#pragma once
// Pictures of the menu's help and settings panels: for the tutorial slides the mouse (its left
// button lit when it means boost), the arrow of the pointer the snake heads for and a fingertip
// pressing the screen with its ripples, coloured with a dark outline, kHelpIconSize pixels
// square; for the skin choices the white glowing frame around the chosen one.
#include "platform/render/Image.h"

namespace Coilrush::Art {

constexpr int kHelpIconSize = 128;  // pixels, square

Engine::Image MakeMouseIcon(bool leftButtonLit);
Engine::Image MakePointerArrowIcon();
Engine::Image MakeFingerTouchIcon();

constexpr int kSelectFrameSize = 96;    // pixels, square
constexpr int kSelectFrameCorner = 40;  // pixels: slice it into nine parts at this border
// A white rounded ring with a soft glow outside it and nothing inside, to be tinted.
Engine::Image MakeSelectFrame();

}  // namespace Coilrush::Art
