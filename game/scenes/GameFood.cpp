#include "game/scenes/GameSceneParts.h"

namespace Coilrush {

void BuildFoodContent(GameSceneContext& /*ctx*/) {}

}  // namespace Coilrush
