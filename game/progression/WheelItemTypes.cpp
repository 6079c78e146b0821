/*
 * Turns a prize type into its printable name through a table indexed by the enum value, so both
 * must keep the same order.
 */
#include "game/progression/WheelItemTypes.h"

namespace Coilrush {

const char* WheelItemTypeName(WheelItemTypes type) {
    constexpr const char* kNames[kWheelItemTypeCount] = {
        "UnzoomBooster_1x",        "MagnetBooster_1x", "ScoreMultiplierBooster_1x",
        "ExtraSpeedMultiplier_1x", "CoinPrize_100x",   "CoinPrize_250x",
        "CoinPrize_1000x",         "NoPrize",
    };
    return type >= 0 && type < kWheelItemTypeCount ? kNames[type] : "?";
}

}  // namespace Coilrush
