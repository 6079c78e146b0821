#include "game/scenes/GameSceneParts.h"

namespace Coilrush {

void BuildTouchContent(GameSceneContext& /*ctx*/) {}

}  // namespace Coilrush
