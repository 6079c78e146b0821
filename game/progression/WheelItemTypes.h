#pragma once
// The prize type of a wheel slice. The value indexes the wheel's list of prize records; types
// 0 to 3 are the boosters of the same ID.
namespace Coilrush {

enum WheelItemTypes : int {
    UnzoomBooster_1x = 0,
    MagnetBooster_1x = 1,
    ScoreMultiplierBooster_1x = 2,
    ExtraSpeedMultiplier_1x = 3,
    CoinPrize_100x = 4,
    CoinPrize_250x = 5,
    CoinPrize_1000x = 6,
    NoPrize = 7,
};

constexpr int kWheelItemTypeCount = 8;

constexpr bool IsBoosterPrize(WheelItemTypes type) {
    return type >= UnzoomBooster_1x && type <= ExtraSpeedMultiplier_1x;
}
constexpr bool IsCoinPrize(WheelItemTypes type) {
    return type >= CoinPrize_100x && type <= CoinPrize_1000x;
}

// The type's name as written above ("CoinPrize_250x"); "?" for a value outside the list.
const char* WheelItemTypeName(WheelItemTypes type);

}  // namespace Coilrush
