#pragma once
// The arena's food spawner: it strews the starting food when the match begins and drops ghost
// food where dead snakes' body parts lay. It counts the normal items it created and the ghost
// items alive; eaten normal food comes back by itself, so nothing new is spawned later.
#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/math/Vec.h"

namespace Coilrush {

class FoodSpawner : public Engine::Component {
  public:
    static inline Engine::Handle<FoodSpawner> instance;
    // food items placed when the arena starts unless the game mode says otherwise
    static inline int defaultAmountOfFoods = 600;
    // food items placed when this arena starts; written by the match settings at creation
    static inline int maximumFoods = 0;

    // Back to the values the process started with (tests).
    static void ResetStatics() {
        instance.Reset();
        defaultAmountOfFoods = 600;
        maximumFoods = 0;
    }

    // ---- scene-set ----
    std::vector<Engine::Template> availableFoods;  // only the first is used, for both kinds
    Engine::ObjectRef foodsParent;

    // ---- lifecycle ----
    void Awake() override;
    void Start() override { SpawnInitialFoods(); }

    // ---- spawning ----
    void SpawnInitialFoods();
    void SpawnGhostFood(Engine::Vec3 spawnPosition);

    // ---- counts, never below 0 ----
    void UpdateFoodsInScene(int amount);
    void UpdateGhostFoodsInScene(int amount);
    int GetFoodsInScene() const { return availableFoodsInScene; }
    int GetGhostFoodsInScene() const { return availableGhostFoodsInScene; }

  private:
    Engine::GameObject* SpawnFood(Engine::Vec3 position, const char* tag, std::string name);

    int availableFoodsInScene = 0;       // normal items created
    int availableGhostFoodsInScene = 0;  // ghost items alive
    bool warnedNoTemplate_ = false;
};

}  // namespace Coilrush
