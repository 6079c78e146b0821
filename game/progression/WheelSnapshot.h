#pragma once
// This folder's part of the run snapshot (--state-json): wheel {canSpinTheWheel, spinResult,
// cooldownText, the slices' prize types and the last prize}.
#include "game/common/SnapshotJson.h"

namespace Coilrush {

void AddWheelSnapshot(nlohmann::json& root);

}  // namespace Coilrush
