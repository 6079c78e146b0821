/*
 * Sets up the arena's food: a spawner with its template list, and a separate object handed to it
 * as the foods' parent.
 */
#include "game/food/FoodSpawner.h"
#include "game/scenes/FoodTemplates.h"
#include "game/scenes/GameSceneParts.h"
#include "platform/core/Scene.h"

namespace Coilrush {

void BuildFoodContent() {
    Engine::Scene& scene = Engine::Scene::Current();
    Engine::GameObject* foods = scene.CreateObject("Foods");
    Engine::GameObject* go = scene.CreateObject("FoodSpawner");
    auto* spawner = go->AddComponent<FoodSpawner>();
    spawner->foodsParent = foods->Ref();
    // The list has one entry, since the art's skins go together into a single template.
    spawner->availableFoods = {FoodTemplate(FoodSkinsFromArt())};
}

}  // namespace Coilrush
