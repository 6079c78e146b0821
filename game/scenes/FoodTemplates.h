#pragma once
// The food item's template and the food skins it wears, made from the generated food art. The
// arena's spawner uses one template for both kinds of food; the item becomes normal or ghost
// food by the tag the spawner gives it.
#include "game/food/FoodSkin.h"
#include "platform/core/Scene.h"

namespace Coilrush {

// trigger radius of the template, world units, before the kind's factor
constexpr float kFoodTriggerRadius = 0.4f;
// world size of a food icon at scale 1 (an item's own scale then ranges 0.3 to 2.4)
constexpr float kFoodIconWorldSize = 2.0f;

// One FoodSkin per food skin of the art, in the art's order (icons as sprites, tints).
// Textures are made once and shared by every scene.
FoodSkinList FoodSkinsFromArt();

// A food item tagged "Food" on the Food layer: a trigger, a FoodController, a pulsing body
// holding the icon (and a halo shown for ghost food) and a comet trail.
Engine::Template FoodTemplate(FoodSkinList skins);

}  // namespace Coilrush
