#pragma once
// This folder's part of the run snapshot (--state-json): snakes [...]: one entry per live snake.
#include "game/common/SnapshotJson.h"

namespace Coilrush {

void AddSnakesSnapshot(nlohmann::json& root);

}  // namespace Coilrush
