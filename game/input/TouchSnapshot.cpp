#include "game/shell/SnapshotParts.h"

namespace Coilrush {

void AddTouchSnapshot(nlohmann::json& /*root*/) {}

}  // namespace Coilrush
