#include "game/scenes/GameSceneParts.h"

namespace Coilrush {

void BuildHudContent(GameSceneContext& /*ctx*/) {}

}  // namespace Coilrush
