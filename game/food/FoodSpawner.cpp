#include "game/food/FoodSpawner.h"

#include <algorithm>

#include "game/common/MatchData.h"
#include "game/food/FoodController.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"

namespace Coilrush {

void FoodSpawner::Awake() {
    instance = this;
    availableFoodsInScene = 0;
    availableGhostFoodsInScene = 0;
}

Engine::GameObject* FoodSpawner::SpawnFood(Engine::Vec3 position, const char* tag,
                                           std::string name) {
    if (availableFoods.empty() || !availableFoods[0]) {
        if (!warnedNoTemplate_)
            Engine::Log::Warning("food: the spawner has no food template, no food spawned");
        warnedNoTemplate_ = true;
        return nullptr;
    }
    // The item wakes as the template's kind, then becomes the kind asked for.
    Engine::GameObject* item = Engine::Instantiate(availableFoods[0], position);
    item->name = std::move(name);
    item->tag = tag;
    if (auto* food = item->GetComponent<FoodController>()) food->InitObjectBasedOnType();
    if (Engine::GameObject* parent = foodsParent.Get())
        item->transform.SetParent(&parent->transform, true);
    return item;
}

void FoodSpawner::SpawnInitialFoods() {
    for (int i = 0; i < maximumFoods; ++i) {
        if (!SpawnFood(MatchData::GetRandomPositionInMap(), "Food",
                       "Food-" + std::to_string(availableFoodsInScene)))
            return;
        ++availableFoodsInScene;
    }
}

void FoodSpawner::SpawnGhostFood(Engine::Vec3 spawnPosition) {
    if (!SpawnFood(spawnPosition, "GhostFood",
                   "GhostFood-" + std::to_string(availableGhostFoodsInScene)))
        return;
    ++availableGhostFoodsInScene;
}

void FoodSpawner::QueueGhostFood(Engine::Vec3 spawnPosition) {
    if (ghostNext_ == ghostQueue_.size() && GhostBudgetLeft() > 0) {
        ++madeThisFrame_;
        SpawnGhostFood(spawnPosition);
        return;
    }
    ghostQueue_.push_back(spawnPosition);
}

int FoodSpawner::GhostBudgetLeft() {
    if (budgetFrame_ != Engine::Time::frameCount) {
        budgetFrame_ = Engine::Time::frameCount;
        madeThisFrame_ = 0;
    }
    return kGhostFoodPerFrame - madeThisFrame_;
}

void FoodSpawner::MakeQueuedGhostFood() {
    if (ghostNext_ == ghostQueue_.size()) return;
    for (int left = GhostBudgetLeft(); left > 0 && ghostNext_ < ghostQueue_.size(); --left) {
        ++madeThisFrame_;
        SpawnGhostFood(ghostQueue_[ghostNext_++]);
    }
    if (ghostNext_ == ghostQueue_.size()) {
        ghostQueue_.clear();  // keeps its capacity for the next large death
        ghostNext_ = 0;
    }
}

void FoodSpawner::UpdateFoodsInScene(int amount) {
    availableFoodsInScene = std::max(0, availableFoodsInScene + amount);
}

void FoodSpawner::UpdateGhostFoodsInScene(int amount) {
    availableGhostFoodsInScene = std::max(0, availableGhostFoodsInScene + amount);
}

}  // namespace Coilrush
