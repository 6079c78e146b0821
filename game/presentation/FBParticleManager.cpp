/*
 * Spawns visual effects: CreateParticle checks the ID, makes an instance of that template, then
 * sets its tilt, scale and, if asked, its parent.
 */
#include "game/presentation/FBParticleManager.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/log/Log.h"

namespace Coilrush {

void FBParticleManager::ResetStatics() {
    instance.Reset();
}

void FBParticleManager::Awake() {
    instance = this;
}

void FBParticleManager::CreateParticle(int pID, Engine::Vec3 pos, bool makeParent,
                                       Engine::GameObject* parent, float rotX, float /*rotY*/,
                                       float rotZ, float scale) {
    const int count = static_cast<int>(availableParticles.size());
    if (pID == -1) pID = Engine::Random::Range(0, count);
    // Also catches an empty slot in the list and, with no templates at all, whatever the random
    // pick gave, since count is then 0.
    if (pID < 0 || pID >= count || !availableParticles[pID]) {
        Engine::Log::Warning("effects: no effect " + std::to_string(pID) + " (have " +
                             std::to_string(count) + ")");
        return;
    }
    Engine::GameObject* fx =
        Engine::Scene::Current().Instantiate(availableParticles[pID], pos, rotZ);
    if (!fx) return;
    fx->name = "Particle";
    fx->transform.localRotationX = rotX;
    // Multiplies the template's own scale: 0.5 with scale 2 ends at 1.
    fx->transform.localScale = fx->transform.localScale * scale;
    if (makeParent && parent) fx->transform.SetParent(&parent->transform, true);
}

}  // namespace Coilrush
