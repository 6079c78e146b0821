#include "game/scenes/Scenes.h"

#include "game/common/GameLayers.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/MenuScene.h"
#include "platform/core/SceneManager.h"

namespace Coilrush {

void RegisterScenes() {
    DefineGameLayers();  // before any scene is built: the templates and probes use them
    Engine::SceneManager::Register("Game", BuildGameScene);
    RegisterMenuScene();
}

std::string BootSceneName() {
    return "Game";
}

}  // namespace Coilrush
