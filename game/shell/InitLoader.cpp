/*
 * Sends an early-opened scene through the boot, with the static returnScene carrying its name
 * across the scene change until TakeReturnScene collects it.
 */
#include "game/shell/InitLoader.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Log.h"

namespace Coilrush {

bool InitLoader::BootObjectsMissing() {
    return Engine::Scene::Current().FindWithTag(kBootMarkerTag) == nullptr;
}

std::string InitLoader::TakeReturnScene(const std::string& fallback) {
    std::string scene = returnScene.empty() ? fallback : returnScene;
    // A request counts once; a later call gets the fallback.
    returnScene.clear();
    return scene;
}

void InitLoader::Awake() {
    if (!BootObjectsMissing()) return;
    const std::string& opened = Engine::Scene::Current().name;
    // The boot scene is never recorded, or the boot would go on to itself.
    if (opened != kBootScene) returnScene = opened;
    Engine::Log::Info("boot: \"" + opened + "\" opened before the boot scene; booting first");
    Engine::SceneManager::LoadScene(kBootScene);
}

}  // namespace Coilrush
