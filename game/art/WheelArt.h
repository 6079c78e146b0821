#pragma once
// The wheel of fortune's pictures: its face of sixteen coloured slices inside a studded rim,
// the hub, the pointer, and the prize icons that have no other use (coin piles, the empty
// prize). Slice k of the face is centred k x 22.5 degrees counter-clockwise from the top.
#include "platform/render/Image.h"

namespace Coilrush::Art {

constexpr int kWheelFaceSize = 512;  // pixels, square
constexpr int kWheelFaceSlices = 16;

Engine::Image MakeWheelFace();
// The raised centre cap, kUiIconSize square.
Engine::Image MakeWheelHub();
// A pin pointing down, its pivot at the middle of its round head (the upper third).
Engine::Image MakeWheelPointer();
// A pile of `coins` coins (1 to 3), kUiIconSize square.
Engine::Image MakeCoinPileIcon(int coins);
// A struck-through empty circle: the slice that gives nothing.
Engine::Image MakeNoPrizeIcon();

}  // namespace Coilrush::Art
