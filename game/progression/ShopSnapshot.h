#pragma once
// This folder's part of the run snapshot (--state-json): shop {playerCoins, items}, present
// while a shop is live.
#include "game/common/SnapshotJson.h"

namespace Coilrush {

void AddShopSnapshot(nlohmann::json& root);

}  // namespace Coilrush
