#pragma once
// This folder's part of the run snapshot (--state-json): stats {open, tab, what each chart of
// the statistics page shows: the matches (mode, score, rank, kills; oldest first), the best of
// each mode (null: not known), the longest snake, the kills, and the seconds played on each of
// the last 14 days (oldest first, the last is today) with today's UTC day number}. The records
// are read from the profile when the page is not open.
#include "game/common/SnapshotJson.h"

namespace Coilrush {

void AddStatsSnapshot(nlohmann::json& root);

}  // namespace Coilrush
