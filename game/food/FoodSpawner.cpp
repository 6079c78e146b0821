#include "game/food/FoodSpawner.h"

#include <algorithm>

#include "game/common/MatchData.h"
#include "game/food/FoodController.h"
#include "platform/core/Random.h"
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

namespace {

// Random draws made from `from` until the stream stands at `to`, at most `most`; -1 when it
// does not get there. The stream is left at `to`.
int DrawsBetween(Engine::Random::State from, Engine::Random::State to, int most) {
    Engine::Random::Restore(from);
    int n = 0;
    while (!(Engine::Random::Save() == to) && n <= most) {
        Engine::Random::NextU32();
        ++n;
    }
    Engine::Random::Restore(to);
    return n <= most ? n : -1;
}

}  // namespace

void FoodSpawner::MakeGhostFoodNow(Engine::Vec3 spawnPosition) {
    const Engine::Random::State before = Engine::Random::Save();
    SpawnGhostFood(spawnPosition);
    // An item's draws are a fixed few (its pulse, icon, colour and size); a count past this
    // means something else drew, and queued items then simply skip nothing.
    constexpr int kMostDraws = 64;
    const int draws = DrawsBetween(before, Engine::Random::Save(), kMostDraws);
    drawsPerGhost_ = draws >= 0 ? draws : 0;
}

void FoodSpawner::QueueGhostFood(Engine::Vec3 spawnPosition) {
    if (ghostNext_ == ghostQueue_.size() && GhostBudgetLeft() > 0) {
        ++madeThisFrame_;
        MakeGhostFoodNow(spawnPosition);
        return;
    }
    ghostQueue_.push_back({spawnPosition, Engine::Random::Save()});
    for (int i = 0; i < drawsPerGhost_; ++i) Engine::Random::NextU32();
}

int FoodSpawner::GhostBudgetLeft() {
    if (budgetFrame_ != Engine::Time::frameCount) {
        budgetFrame_ = Engine::Time::frameCount;
        madeThisFrame_ = 0;
    }
    return ghostFoodPerFrame - madeThisFrame_;
}

void FoodSpawner::MakeQueuedGhostFood() {
    if (ghostNext_ == ghostQueue_.size()) return;
    for (int left = GhostBudgetLeft(); left > 0 && ghostNext_ < ghostQueue_.size(); --left) {
        ++madeThisFrame_;
        const QueuedGhost& queued = ghostQueue_[ghostNext_++];
        const Engine::Random::State now = Engine::Random::Save();
        Engine::Random::Restore(queued.draws);
        SpawnGhostFood(queued.position);
        Engine::Random::Restore(now);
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
