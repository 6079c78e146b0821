#include "game/boosters/BoostersSnapshot.h"

#include "game/boosters/BoostersController.h"

namespace Coilrush {

// Which boosters run and for how long yet, whether the buttons take clicks, and the saved
// stock by booster ID.
void AddBoostersSnapshot(nlohmann::json& root) {
    using B = BoostersController;
    auto entry = [](bool enabled, float remaining) {
        return nlohmann::json{{"enabled", enabled}, {"remaining", remaining}};
    };
    root["boosters"] = {
        {"Unzoom", entry(B::isUnzoomBoosterEnabled, B::unzoomBoosterRemainingTime)},
        {"Magnet", entry(B::isMagnetBoosterEnabled, B::magnetBoosterRemainingTime)},
        {"ScoreMultiplier",
         entry(B::isScoreMultiplierBoosterEnabled, B::scoreMultiplierBoosterRemainingTime)},
        {"ExtraSpeed", entry(B::isExtraSpeedBoosterEnabled, B::extraSpeedBoosterRemainingTime)},
    };
    root["canUseBoosters"] = B::canUseBoosters;
    nlohmann::json stock = nlohmann::json::array();
    for (int id = 0; id < kBoosterTypeCount; ++id) stock.push_back(B::GetBoosterAmount(id));
    root["stock"] = stock;
}

}  // namespace Coilrush
