#pragma once
// One function per subsystem adds its state to the run's snapshot; StateSnapshot.cpp calls
// them in order. Each lives beside the subsystem it describes.
#include <nlohmann/json.hpp>

namespace Coilrush {

void AddMatchSnapshot(nlohmann::json& root);   // match {…}, HUD texts, gameoverPanel, gameover
void AddSnakesSnapshot(nlohmann::json& root);  // snakes [...]
void AddFoodSnapshot(nlohmann::json& root);    // food {normal, ghost}
void AddCameraSnapshot(nlohmann::json& root);  // camera {x, y, viewSize}
void AddSoundsSnapshot(nlohmann::json& root);  // sounds [...]
void AddBotsSnapshot(nlohmann::json& root);    // bots {count, masterBotCounter}
void AddLeaderboardSnapshot(nlohmann::json& root);  // leaderboard [...], playerRank, crown
void AddBoostersSnapshot(nlohmann::json& root);     // boosters {...}, canUseBoosters, stock
void AddTouchSnapshot(nlohmann::json& root);        // joystick helper
void AddUiSnapshot(nlohmann::json& root);           // ui {panels, texts}: what the interface shows

}  // namespace Coilrush
