#include "game/scenes/GameSceneParts.h"

namespace Coilrush {

void BuildPlayerContent(GameSceneContext& /*ctx*/) {}

}  // namespace Coilrush
