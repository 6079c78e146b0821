#include "game/scenes/GameSceneParts.h"

namespace Coilrush {

void BuildEffectsContent(GameSceneContext& /*ctx*/) {}

}  // namespace Coilrush
