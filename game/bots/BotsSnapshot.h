#pragma once
// This folder's part of the run snapshot (--state-json): bots {count, masterBotCounter}.
#include "game/common/SnapshotJson.h"

namespace Coilrush {

void AddBotsSnapshot(nlohmann::json& root);

}  // namespace Coilrush
