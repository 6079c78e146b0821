#include "game/shell/SnapshotParts.h"

namespace Coilrush {

void AddSoundsSnapshot(nlohmann::json& /*root*/) {}

}  // namespace Coilrush
