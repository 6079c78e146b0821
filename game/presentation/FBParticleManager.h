#pragma once
// The scene's factory of visual effects: effect N at a position is a fresh instance of the N-th
// template. Effects remove themselves (FastDestroy); the factory keeps no track of them.
#include <vector>

#include "platform/core/Scene.h"
#include "platform/math/Vec.h"

namespace Coilrush {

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
