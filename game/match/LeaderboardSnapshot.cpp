#include "game/shell/SnapshotParts.h"

namespace Coilrush {

void AddLeaderboardSnapshot(nlohmann::json& /*root*/) {}

}  // namespace Coilrush
