#pragma once
// The arena's food spawner: it strews the starting food when the match begins and drops ghost
// food where dead snakes' body parts lay. It counts the normal items it created and the ghost
// items alive; eaten normal food comes back by itself, so nothing new is spawned later.
// A large snake's death would make hundreds of ghost items at once, and they would all expire
// together 12 s later: a death's items are queued and made at most kGhostFoodPerFrame a frame,
// in the order the snake left them, so each frame pays for a slice of the body only (and each
// item's 12 s start when it is made, which spreads the expiry the same way). A queued item
// still takes its random draws (its look) from the place in the random stream where it was
// left, and the stream moves on past them at once, so the rest of the match draws the numbers
// it would have drawn had every item been made in the frame of the death.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/math/Vec.h"

namespace Coilrush {

// Ghost items made in one frame at most; a snake of up to twice as many parts leaves all of its
// ghost food in the frame it dies, as it always has.
constexpr int kGhostFoodPerFrame = 64;

class FoodSpawner : public Engine::Component {
  public:
    static inline Engine::Handle<FoodSpawner> instance;
    // food items placed when the arena starts unless the game mode says otherwise
    static inline int defaultAmountOfFoods = 600;
    // food items placed when this arena starts; written by the match settings at creation
    static inline int maximumFoods = 0;
    // ghost items made in one frame at most
    static inline int ghostFoodPerFrame = kGhostFoodPerFrame;

    // Back to the values the process started with (tests).
    static void ResetStatics() {
        instance.Reset();
        defaultAmountOfFoods = 600;
        maximumFoods = 0;
        ghostFoodPerFrame = kGhostFoodPerFrame;
    }

    // ---- scene-set ----
    std::vector<Engine::Template> availableFoods;  // only the first is used, for both kinds
    Engine::ObjectRef foodsParent;

    // ---- lifecycle ----
    void Awake() override;
    void Start() override { SpawnInitialFoods(); }
    void Update() override { MakeQueuedGhostFood(); }

    // ---- spawning ----
    void SpawnInitialFoods();
    void SpawnGhostFood(Engine::Vec3 spawnPosition);
    // Ghost food at spawnPosition: made now while this frame's budget lasts and nothing is
    // waiting, else queued behind what is waiting.
    void QueueGhostFood(Engine::Vec3 spawnPosition);
    int GetQueuedGhostFoods() const { return static_cast<int>(ghostQueue_.size() - ghostNext_); }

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

    // Makes queued ghost items up to what is left of this frame's budget.
    void MakeQueuedGhostFood();
    // What is left of this frame's budget, starting a new one on a new frame.
    int GhostBudgetLeft();
    // Makes one ghost item now and learns how many random draws an item takes.
    void MakeGhostFoodNow(Engine::Vec3 spawnPosition);

    struct QueuedGhost {
        Engine::Vec3 position;
        Engine::Random::State draws;  // where in the stream its draws begin
    };
    std::vector<QueuedGhost> ghostQueue_;  // made from ghostNext_ on; emptied once all are made
    std::size_t ghostNext_ = 0;
    int drawsPerGhost_ = 0;  // random draws one ghost item takes, learnt from the last one made
    std::uint64_t budgetFrame_ = 0;
    int madeThisFrame_ = 0;
};

}  // namespace Coilrush
