#include "game/scenes/GameScene.h"

#include "game/common/DailyArena.h"
#include "game/common/DrawPass.h"
#include "game/input/ReplaySession.h"
#include "game/match/GameController.h"
#include "game/presentation/CameraController.h"
#include "game/presentation/CameraShaker.h"
#include "game/scenes/GameSceneParts.h"
#include "game/scenes/SceneAudio.h"
#include "game/scenes/SceneProgression.h"
#include "game/scenes/UiKit.h"
#include "game/shell/InitLoader.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/UICanvas.h"

namespace Coilrush {
namespace {

constexpr float kBaseFov = 11.0f;  // world units: the camera's view half-height at the start
constexpr float kCameraDepth = -10.0f;
constexpr Engine::Color kVoidColour = UiKit::Rgb(0x05060b);  // beyond the dark ground

Engine::Camera& BuildCameraRig() {
    Engine::Scene& scene = Engine::Scene::Current();
    // The rig follows the player; the camera below it is the one that shakes.
    Engine::GameObject* rig = scene.CreateObject("CameraRig");
    Engine::GameObject* cam = scene.CreateObject("Main Camera");
    cam->transform.SetParent(&rig->transform, false);
    cam->transform.localPosition = {0.0f, 0.0f, kCameraDepth};
    auto* camera = cam->AddComponent<Engine::Camera>();
    camera->orthographicSize = kBaseFov;
    camera->backgroundColor = kVoidColour;
    cam->AddComponent<CameraShaker>();
    rig->AddComponent<CameraController>();
    return *camera;
}

Engine::GameObject& BuildHudCanvas() {
    // The match's interface: laid out for 1280x720 and scaled to any window, phones included.
    Engine::GameObject* hud = Engine::Scene::Current().CreateObject("HUDCanvas");
    auto* canvas = hud->AddComponent<Engine::UICanvas>();
    canvas->referenceResolution = {1280.0f, 720.0f};
    canvas->matchWidthOrHeight = 0.5f;
    // The top row wants about 800 units across: the minimap and the pause button left of the
    // clock, the leaderboard right of it. A narrower screen (a phone held upright) shrinks the
    // HUD rather than stacking them on each other.
    canvas->minimumSize = {800.0f, 0.0f};
    canvas->sortOrder = DrawPass::kHudCanvas;
    return *hud;
}

}  // namespace

GameSceneContext MakeGameSceneContext() {
    Engine::GameObject* controller = Engine::Scene::Current().CreateObject("GameController");
    GameController& match = *controller->AddComponent<GameController>();
    Engine::Camera& camera = BuildCameraRig();
    return {match, camera, BuildHudCanvas()};
}

void BuildGameScene() {
    Engine::Scene::Current().CreateObject("InitLoader")->AddComponent<InitLoader>();
    if (InitLoader::BootObjectsMissing()) return;  // the boot comes back here

    // Before anything draws from the random stream: a recording takes it as it stands, a
    // replay gives back the recorded one, and the daily arena's day replaces it.
    ReplaySession::OnArenaBuild();
    if (DailyArena::next) Engine::Random::Seed(DailyArena::next->seed);
    const GameSceneContext ctx = MakeGameSceneContext();
    BuildDailyContent();  // once the controller has set the mode up
    EnsureMusicPlayer(true);
    EnsureXpManager();

    BuildArenaContent();
    BuildEffectsContent();
    BuildFoodContent();
    BuildBotContent();
    PlayerController& player = BuildPlayerContent();
    BuildHudContent(ctx);
    CrownController& crown = BuildLeaderboardContent(ctx.hudCanvas);
    BuildTouchContent(ctx);
    BuildBoosterContent(ctx.hudCanvas, crown, player);
    BuildPauseContent(ctx);
    BuildQualityContent();
    BuildReplayViewerContent();
}

}  // namespace Coilrush
