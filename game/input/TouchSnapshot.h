#pragma once
// This folder's part of the run snapshot (--state-json): joystickHelper, controlType.
#include "game/common/SnapshotJson.h"

namespace Coilrush {

void AddTouchSnapshot(nlohmann::json& root);

}  // namespace Coilrush
