#pragma once
// This folder's part of the run snapshot (--state-json): skins {food, foodName, floor,
// floorName}, the food skin and arena floor chosen in the settings, as the arena applies them.
#include "game/common/SnapshotJson.h"

namespace Coilrush {

void AddCosmeticsSnapshot(nlohmann::json& root);

}  // namespace Coilrush
