#pragma once
// Fills the arena with bots: an 8 x 8 grid of spawn points, each watched by a probe, and the
// list of live bots whose count is the Elimination mode's remaining enemies. Bots arrive one
// every 0.05 s, so their bodies build over many frames instead of in one spike.
#include <vector>

#include "platform/core/Scene.h"
#include "platform/math/Vec.h"

namespace Coilrush {

class CollisionChecker;

// spawn grid, world units
constexpr int kSpawnGridSize = 8;  // rows and columns
constexpr float kSpawnGridSpacing = 22.0f;
constexpr float kBotSpawnInterval = 0.05f;      // seconds between two bots of one routine
constexpr float kPlayerSpawnClearance = 40.0f;  // no bot is placed closer to the player

class BotSpawner : public Engine::Component {
  public:
    static inline Engine::Handle<BotSpawner> instance;
    // Bots created in this arena scene; the number in each bot's name.
    static inline int masterBotCounter = 0;

    // ---- scene-set ----
    Engine::Template collisionChecker;                  // one probe, carrying a CollisionChecker
    std::vector<Engine::Template> availableBotsPrefab;  // each carries a BotController
    Engine::ObjectRef spawnLocationsParent;

    // ---- built when created ----
    std::vector<Engine::Vec3> availableSpawnPoints;          // grid order
    std::vector<Engine::ObjectRef> availableSpawnLocations;  // entry i watches point i
    std::vector<Engine::ObjectRef> availableBotsInGame;      // the live bots

    // Back to the values the process started with (tests).
    static void ResetStatics();

    // ---- lifecycle ----
    void Awake() override;
    void Start() override;

    // ---- spawning ----
    void CreateSpawnpoints();
    Engine::Routine SpawnBotCo(int amount);
    // A death asks for a replacement (every death, the player's included, while respawn is on).
    void SpawnBotFromDeadSnake(int amount);
    // One random spawn point if its probe reports it free, else (0, 0, 0).
    Engine::Vec3 GetFreeSpawnPoint() const;

    // ---- live bots ----
    void AddBot(Engine::GameObject* obj);
    // Removes the first occurrence; an object not in the list changes nothing.
    void DeleteBot(Engine::GameObject* obj);
    int GetAvailableBotsCount() const { return static_cast<int>(availableBotsInGame.size()); }

  private:
    // The random draw behind GetFreeSpawnPoint: the point's index when its probe reports it
    // free, else -1.
    int DrawFreeSpawnPoint() const;
    CollisionChecker* ProbeAt(int i) const;

    int edgeOffset = 15;  // world units from the arena's lower-left corner to the first row
};

}  // namespace Coilrush
