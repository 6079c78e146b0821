#pragma once
// One look for the food items: the icons an item picks from, the tints it may take, and the
// sizes of the two kinds. The settings choose a skin by index ("SelectedFoodSkinID").
#include <memory>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/render/Texture.h"

namespace Coilrush {

struct FoodSkin {
    float normalSize = 1.0f;  // size factor of normal food
    float bigSize = 3.0f;     // size factor of ghost food
    float minRandomSize = 0.3f;
    float maxRandomSize = 0.8f;
    bool canUseRandomizedColors = false;  // tint each item with one of availableColors
    std::vector<Engine::Color> availableColors;
    std::vector<Engine::Sprite> availableIcons;
};

// Hundreds of items share one list, so they hold it rather than a copy each.
using FoodSkinList = std::shared_ptr<const std::vector<FoodSkin>>;

}  // namespace Coilrush
