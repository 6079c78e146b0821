/*
 * Collects the state of the running game into one JSON object: the scene and clock first, then the
 * part each subsystem's Add function writes into the same root, then the stored preferences and
 * the log. All of them share the root's key space, so a new part needs a key no other uses.
 */
#include "game/scenes/StateSnapshot.h"

#include "game/boosters/BoostersSnapshot.h"
#include "game/bots/BotsSnapshot.h"
#include "game/food/FoodSnapshot.h"
#include "game/input/TouchSnapshot.h"
#include "game/match/LeaderboardSnapshot.h"
#include "game/match/MatchSnapshot.h"
#include "game/presentation/CameraSnapshot.h"
#include "game/progression/PreferenceStore.h"
#include "game/progression/ShopSnapshot.h"
#include "game/progression/WheelSnapshot.h"
#include "game/shell/CosmeticsSnapshot.h"
#include "game/shell/SoundsSnapshot.h"
#include "game/shell/StatsSnapshot.h"
#include "game/shell/UiSnapshot.h"
#include "game/snakes/SnakesSnapshot.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"

namespace Coilrush {

nlohmann::json BuildStateSnapshot() {
    nlohmann::json root = nlohmann::json::object();
    root["scene"] = Engine::SceneManager::ActiveSceneName();
    root["time"] = Engine::Time::time;
    root["frames"] = Engine::Time::frameCount;
    AddMatchSnapshot(root);
    AddSnakesSnapshot(root);
    AddFoodSnapshot(root);
    AddCameraSnapshot(root);
    AddSoundsSnapshot(root);
    AddBotsSnapshot(root);
    AddLeaderboardSnapshot(root);
    AddBoostersSnapshot(root);
    AddTouchSnapshot(root);
    AddShopSnapshot(root);
    AddUiSnapshot(root);
    AddCosmeticsSnapshot(root);
    AddWheelSnapshot(root);
    AddStatsSnapshot(root);
    root["prefs"] = PreferenceStore::Instance().ToJson();
    // Made as an explicit array so that an empty log comes out as [] and not as null. Just the
    // text of each line is kept.
    nlohmann::json log = nlohmann::json::array();
    for (const auto& line : Engine::Log::Lines()) log.push_back(line.text);
    root["log"] = std::move(log);
    return root;
}

}  // namespace Coilrush
