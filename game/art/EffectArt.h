#pragma once
// Effect sprites (glows, the magnet's circle, particle shapes, the leader's crown, the target
// marker) and the effect IDs. Sprites are white with soft alpha (to be tinted), except the crown.
#include "platform/render/Image.h"

namespace Coilrush {

// The game's effect IDs: the index of a template in FBParticleManager::availableParticles and
// the number every effect request names.
namespace EffectID {
enum Id : int {
    kGrowthSparkle = 0,   // a new body part, with kGrowthRing
    kHitBurst = 1,        // a bot died on the player's body, with kHitRing
    kDeathExplosion = 2,  // the player's snake dies
    kEatPop = 3,          // every food item the player eats
    kPickupFlash = 4,     // a booster pickup collected, with the pickup's own effect
    kGrowthRing = 5,
    kHitRing = 6,
    kMatchEndFireworks = 7,  // time is up, or the last enemy is gone
    // Booster pickups' own effects, by booster: Unzoom, Magnet, ScoreMultiplier, ExtraSpeed.
    kPickupUnzoom = 8,
    kPickupMagnet = 9,
    kPickupScoreMultiplier = 10,
    kPickupExtraSpeed = 11,
    kCount = 12,
};
}  // namespace EffectID

namespace Art {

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
// A white chip with softened corners: a piece of confetti.
Engine::Image MakeFlake();
// A golden crown, upright, for the match leader.
Engine::Image MakeCrown();
// A faint cross with a dot, marking where the player steers.
Engine::Image MakeTargetMarker();

}  // namespace Art
}  // namespace Coilrush
