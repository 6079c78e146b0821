/*
 * Adds an XpManager to the current scene, doing nothing while XpManager::instance is already set.
 */
#include "game/scenes/SceneProgression.h"

#include "game/progression/XpManager.h"
#include "platform/core/Scene.h"

namespace Coilrush {

void EnsureXpManager() {
    if (XpManager::instance) return;
    Engine::Scene::Current().CreateObject("XpManager")->AddComponent<XpManager>();
}

}  // namespace Coilrush
