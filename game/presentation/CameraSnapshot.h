#pragma once
// This folder's part of the run snapshot (--state-json): camera {x, y, viewSize}.
#include "game/common/SnapshotJson.h"

namespace Coilrush {

void AddCameraSnapshot(nlohmann::json& root);

}  // namespace Coilrush
