#include "game/scenes/Scenes.h"

#include "game/common/GameLayers.h"
#include "game/input/ReplaySession.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/GameSceneParts.h"
#include "game/scenes/GameServices.h"
#include "game/scenes/InitScene.h"
#include "game/scenes/LoadingScene.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/SkinsScene.h"
#include "game/shell/InitLoader.h"
#include "platform/core/SceneManager.h"

namespace Coilrush {

void RegisterScenes() {
    DefineGameLayers();
    ReplaySession::endStateOf = &ArenaDigest;  // what a replay is checked against  // before any
                                               // scene is built: the templates and probes use them
    InstallGameServices();
    // build order: the boot, then the menu at position 1 (where a progress reset lands)
    RegisterInitScene();
    RegisterMenuScene();
    Engine::SceneManager::Register("Game", BuildGameScene);
    RegisterLoadingScene();
    RegisterSkinsScene();
}

std::string BootSceneName() {
    return InitLoader::kBootScene;
}

}  // namespace Coilrush
