#include "game/food/FoodSnapshot.h"

#include <vector>

#include "game/food/FoodController.h"
#include "game/food/FoodSpawner.h"
#include "platform/core/Scene.h"

namespace Coilrush {

void AddFoodSnapshot(nlohmann::json& root) {
    // Normal items still in the arena, lying or hidden before they come back; in the modes
    // where eaten food is gone for good this only falls.
    std::vector<FoodController*> items;
    Engine::Scene::Current().FindObjectsOfType(items);
    int normal = 0;
    for (const FoodController* f : items)
        if (f->foodType == NormalFood) ++normal;
    const FoodSpawner* spawner = FoodSpawner::instance.Get();
    root["food"] = {
        {"normal", normal},
        {"ghost", spawner ? spawner->GetGhostFoodsInScene() : 0},
    };
}

}  // namespace Coilrush
