#pragma once
#include <string>
// The arena scene is assembled from one builder per subsystem, called by BuildGameScene in
// creation order. What several builders share is made once, before any of them runs, by
// MakeGameSceneContext. A builder takes only what it wires; what it makes for a later builder
// (the player's snake, the crown) it returns, so every reference is set by a builder and nothing
// is looked up by name when the scene wakes.
//
//   GameSceneContext ctx = MakeGameSceneContext();
//   BuildArenaContent();
//   PlayerController& player = BuildPlayerContent();
//   CrownController& crown = BuildLeaderboardContent(ctx.hudCanvas);
//   BuildBoosterContent(ctx.hudCanvas, crown, player);
namespace Engine {
class Camera;
class GameObject;
class Transform;
}  // namespace Engine

namespace Coilrush {

class CrownController;
class GameController;
class PlayerController;

struct GameSceneContext {
    GameController& match;          // on the scene's first object
    Engine::Camera& camera;         // the main camera; the rig above it follows the player
    Engine::GameObject& hudCanvas;  // the match's interface canvas (the controller's mainCanvas)
};

// The match controller (first of all: its set-up must run before anything else wakes), the
// camera rig and the interface canvas.
GameSceneContext MakeGameSceneContext();

void BuildArenaContent();    // floor, walls, border colliders, skin catalogue
void BuildEffectsContent();  // effect factory, sound player, the message toast
// The boost trail of a snake: its emitter under the snake's own object, and the component that
// drops puffs behind the tail while the snake boosts.
void AddBoostTrail(Engine::GameObject& snakeRoot);
void BuildFoodContent();                 // food spawner and food template
void BuildBotContent();                  // nicknames, bot spawner, bot templates
PlayerController& BuildPlayerContent();  // the player's snake
// clock, counters, intro and game-over panels, wired to the match controller
void BuildHudContent(const GameSceneContext& ctx);
// rows and crown
CrownController& BuildLeaderboardContent(Engine::GameObject& hudCanvas);
// joystick (the match controller's joystickController), boost button, platform check
void BuildTouchContent(const GameSceneContext& ctx);
// booster buttons, pickups, the minimap (showing the crown) and the player's magnet handler
void BuildBoosterContent(Engine::GameObject& hudCanvas, CrownController& crown,
                         PlayerController& player);
// the HUD's pause button and the pause card, wired to the pause controller
void BuildPauseContent(const GameSceneContext& ctx);
// the saved quality setting, applied while the arena lives (Auto watches the frames)
void BuildQualityContent();
// The daily arena's twist and its record keeper, when the match is the day's arena.
void BuildDailyContent();
// The game-over card's watch buttons, at the card's bottom (y from its bottom edge).
void BuildWatchButtons(Engine::Transform& card, Engine::GameObject& cardRoot, float y);
// A replay's controls, when the match is a replay being watched.
void BuildReplayViewerContent();
// A digest of the arena as it stands (snakes, food, bots, leaderboard, score): what a replay
// must end on to be the same match.
std::string ArenaDigest();
// The platform diagnostics, made once (the boot scene) and kept for the whole run.
void BuildPlatformDetector();

}  // namespace Coilrush
