#include "game/scenes/Scenes.h"

#include "game/scenes/GameScene.h"
#include "platform/core/SceneManager.h"

namespace Coilrush {

void RegisterScenes() {
    Engine::SceneManager::Register("Game", BuildGameScene);
}

std::string BootSceneName() { return "Game"; }

}  // namespace Coilrush
