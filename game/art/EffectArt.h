#pragma once
// Effect sprites: glows, the magnet's circle, particle shapes, the leader's crown and the
// target marker. All are white with soft alpha (to be tinted) except the golden crown.
#include "platform/render/Image.h"

namespace Coilrush::Art {

constexpr int kBoostGlowSize = 128;     // pixels, square
constexpr int kMagnetCircleSize = 256;  // pixels, square
constexpr int kParticleSize = 64;       // soft dot, spark, star
constexpr int kRingSize = 128;
constexpr int kCrownSize = 128;
constexpr int kTargetMarkerSize = 64;

// A soft radial glow to sit behind a boosting head.
Engine::Image MakeBoostGlow();
// A semi-transparent disc with a bright rim showing the magnet's reach.
Engine::Image MakeMagnetCircle();
// particle sprites
Engine::Image MakeSoftDot();
Engine::Image MakeSpark();  // a streak along x, brightest in the middle
Engine::Image MakeRing();
Engine::Image MakeStar();  // a four-pointed sparkle
// A golden crown, upright, for the match leader.
Engine::Image MakeCrown();
// A faint cross with a dot, marking where the player steers.
Engine::Image MakeTargetMarker();

}  // namespace Coilrush::Art
