#include "game/shell/SnapshotParts.h"

namespace Coilrush {

void AddBotsSnapshot(nlohmann::json& /*root*/) {}

}  // namespace Coilrush
