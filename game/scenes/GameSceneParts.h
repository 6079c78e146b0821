#pragma once
// The arena scene is assembled from one builder per subsystem, called by GameScene in creation
// order (the match controller first, so its set-up runs before anything else wakes).
namespace Engine {
class GameObject;
}

namespace Coilrush {

struct GameSceneContext {
    Engine::GameObject* gameController = nullptr;  // carries GameController
    Engine::GameObject* camera = nullptr;          // carries Engine::Camera
    Engine::GameObject* hudCanvas = nullptr;       // the match's interface canvas (mainCanvas)
};

void BuildArenaContent(GameSceneContext& ctx);        // floor, border, camera behaviour
void BuildEffectsContent(GameSceneContext& ctx);      // effect factory, sound player
void BuildFoodContent(GameSceneContext& ctx);         // food spawner and food template
void BuildBotContent(GameSceneContext& ctx);          // nicknames, bot spawner, bot templates
void BuildPlayerContent(GameSceneContext& ctx);       // the player's snake
void BuildHudContent(GameSceneContext& ctx);          // score, clock, enemies, game-over panel
void BuildLeaderboardContent(GameSceneContext& ctx);  // rows and crown
void BuildTouchContent(GameSceneContext& ctx);        // joystick, boost button, platform check
void BuildBoosterContent(GameSceneContext& ctx);      // booster buttons, pickups, minimap
// The platform diagnostics, made once (the boot scene) and kept for the whole run.
void BuildPlatformDetector();

}  // namespace Coilrush
