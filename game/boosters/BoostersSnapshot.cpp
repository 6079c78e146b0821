#include "game/shell/SnapshotParts.h"

namespace Coilrush {

void AddBoostersSnapshot(nlohmann::json& /*root*/) {}

}  // namespace Coilrush
