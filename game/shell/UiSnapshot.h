#pragma once
// This folder's part of the run snapshot (--state-json): ui {panels, texts}, what the
// interface shows.
#include "game/common/SnapshotJson.h"

namespace Coilrush {

void AddUiSnapshot(nlohmann::json& root);

}  // namespace Coilrush
