#include "game/scenes/GameSceneParts.h"

namespace Coilrush {

void BuildArenaContent(GameSceneContext& /*ctx*/) {}

}  // namespace Coilrush
