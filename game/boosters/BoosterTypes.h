#pragma once
// The four boosters. The number is the booster's ID everywhere: the stock keys of the saved
// profile, the order of the in-match buttons and the pickups lying in the arena.
namespace Coilrush {

enum class BoosterTypes : int {
    Unzoom = 0,
    Magnet = 1,
    ScoreMultiplier = 2,
    ExtraSpeed = 3,
};

constexpr int kBoosterTypeCount = 4;

constexpr bool IsBoosterID(int boosterID) {
    return boosterID >= 0 && boosterID < kBoosterTypeCount;
}

// "Unzoom", "Magnet", "ScoreMultiplier", "ExtraSpeed"; "Unknown" for anything else.
const char* BoosterTypeName(BoosterTypes type);

}  // namespace Coilrush
