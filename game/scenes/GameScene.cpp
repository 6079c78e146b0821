#include "game/scenes/GameScene.h"

#include "game/common/DrawPass.h"
#include "game/match/GameController.h"
#include "game/scenes/GameSceneParts.h"
#include "game/scenes/SceneAudio.h"
#include "game/scenes/SceneProgression.h"
#include "game/scenes/SnakeTemplates.h"
#include "game/shell/InitLoader.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/UICanvas.h"

namespace Coilrush {

void BuildGameScene() {
    Engine::Scene& scene = Engine::Scene::Current();
    scene.CreateObject("InitLoader")->AddComponent<InitLoader>();
    if (InitLoader::BootObjectsMissing()) return;  // the boot comes back here
    GameSceneContext ctx;

    // The match controller comes first: its set-up must run before anything else wakes.
    ctx.gameController = scene.CreateObject("GameController");
    ctx.gameController->AddComponent<GameController>();

    EnsureMusicPlayer(true);
    EnsureXpManager();

    BuildArenaContent(ctx);
    if (!ctx.camera) {
        ctx.camera = scene.CreateObject("Main Camera");
        ctx.camera->transform.localPosition = {0.0f, 0.0f, -10.0f};
        ctx.camera->AddComponent<Engine::Camera>()->orthographicSize = 11.0f;
    }
    // The match's interface: laid out for 1280x720 and scaled to any window, phones included.
    ctx.hudCanvas = scene.CreateObject("HUDCanvas");
    auto* canvas = ctx.hudCanvas->AddComponent<Engine::UICanvas>();
    canvas->referenceResolution = {1280.0f, 720.0f};
    canvas->matchWidthOrHeight = 0.5f;
    canvas->sortOrder = DrawPass::kHudCanvas;

    BuildEffectsContent(ctx);
    BuildFoodContent(ctx);
    BuildBotContent(ctx);
    BuildPlayerContent(ctx);
    BuildHudContent(ctx);
    BuildLeaderboardContent(ctx);
    BuildTouchContent(ctx);
    BuildBoosterContent(ctx);

    // Until the player's snake is in the arena, show one snake built the same way.
    if (!scene.FindWithTag("PlayerHead")) SpawnTestSnake("TestSnake", {0.0f, 0.0f, 0.0f}, 0);
}

}  // namespace Coilrush
