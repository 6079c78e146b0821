#include "game/shell/SnapshotParts.h"

namespace Coilrush {

void AddCameraSnapshot(nlohmann::json& /*root*/) {}

}  // namespace Coilrush
