#pragma once
// The scene's factory of visual effects: effect N at a position is a fresh instance of the N-th
// template. Effects remove themselves (FastDestroy); the factory keeps no track of them.
#include <vector>

#include "platform/core/Scene.h"
#include "platform/math/Vec.h"

namespace Coilrush {

// Effect IDs the game asks for, in the order of the arena's templates.
namespace EffectID {
constexpr int kGrowthSparkle = 0;  // a new body part, with kGrowthRing
constexpr int kHitBurst = 1;       // a bot died on the player's body, with kHitRing
constexpr int kDeathExplosion = 2;
constexpr int kEatPop = 3;
constexpr int kPickupFlash = 4;  // with the pickup's own effect
constexpr int kGrowthRing = 5;
constexpr int kHitRing = 6;
constexpr int kMatchEndFireworks = 7;
// Booster pickups' own effects, by booster: Unzoom, Magnet, ScoreMultiplier, ExtraSpeed.
constexpr int kPickupUnzoom = 8;
constexpr int kPickupMagnet = 9;
constexpr int kPickupScoreMultiplier = 10;
constexpr int kPickupExtraSpeed = 11;
constexpr int kCount = 12;
}  // namespace EffectID

class FBParticleManager : public Engine::Component {
  public:
    static inline Engine::Handle<FBParticleManager> instance;

    // scene-set: effect templates by effect ID
    std::vector<Engine::Template> availableParticles;

    static void ResetStatics();

    void Awake() override;

    // pID -1 picks a template at random. The rotation is in degrees; the arena is flat, so
    // only the turn about z and the tilt about x are kept.
    void CreateParticle(int pID, Engine::Vec3 pos, bool makeParent, Engine::GameObject* parent,
                        float rotX, float rotY, float rotZ, float scale);
};

}  // namespace Coilrush
