#include "game/scenes/GameSceneParts.h"

namespace Coilrush {

void BuildBotContent(GameSceneContext& /*ctx*/) {}

}  // namespace Coilrush
