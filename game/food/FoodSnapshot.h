#pragma once
// This folder's part of the run snapshot (--state-json): food {normal, ghost}.
#include "game/common/SnapshotJson.h"

namespace Coilrush {

void AddFoodSnapshot(nlohmann::json& root);

}  // namespace Coilrush
