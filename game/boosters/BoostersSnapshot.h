#pragma once
// This folder's part of the run snapshot (--state-json): boosters {...}, canUseBoosters, stock.
#include "game/common/SnapshotJson.h"

namespace Coilrush {

void AddBoostersSnapshot(nlohmann::json& root);

}  // namespace Coilrush
