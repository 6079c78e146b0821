#pragma once
// This folder's part of the run snapshot (--state-json): leaderboard [...], playerRank, crown.
#include "game/common/SnapshotJson.h"

namespace Coilrush {

void AddLeaderboardSnapshot(nlohmann::json& root);

}  // namespace Coilrush
