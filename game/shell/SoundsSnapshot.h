#pragma once
// This folder's part of the run snapshot (--state-json): sounds [...]: every sound request, in
// order.
#include "game/common/SnapshotJson.h"

namespace Coilrush {

void AddSoundsSnapshot(nlohmann::json& root);

}  // namespace Coilrush
