#include "game/scenes/GameSceneParts.h"

namespace Coilrush {

void BuildBoosterContent(GameSceneContext& /*ctx*/) {}

}  // namespace Coilrush
