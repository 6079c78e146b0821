#include "game/scenes/GameSceneParts.h"

namespace Coilrush {

void BuildLeaderboardContent(GameSceneContext& /*ctx*/) {}

}  // namespace Coilrush
