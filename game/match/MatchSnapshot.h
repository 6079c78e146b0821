#pragma once
// This folder's part of the run snapshot (--state-json): match {...}, the HUD texts as shown,
// gameoverPanel.
#include "game/common/SnapshotJson.h"

namespace Coilrush {

void AddMatchSnapshot(nlohmann::json& root);

}  // namespace Coilrush
