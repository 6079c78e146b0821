#include "game/shell/SnapshotParts.h"

namespace Coilrush {

void AddFoodSnapshot(nlohmann::json& /*root*/) {}

}  // namespace Coilrush
