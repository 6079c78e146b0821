#include "game/progression/XpRules.h"

#include <array>

namespace Coilrush {
namespace {

// Where levels 2 to 10 start. After the first band of 200, each band is twice the one before.
constexpr std::array<int, kMaxLevel - 1> kLevelStarts = {200,  500,   1100,  2300, 4700,
                                                         9500, 19100, 38300, 76700};

}  // namespace

int LevelForXP(int currentXP) {
    for (std::size_t i = 0; i < kLevelStarts.size(); ++i)
        if (currentXP < kLevelStarts[i]) return static_cast<int>(i) + 1;
    return kMaxLevel;
}

int NextLevelXPFor(int currentXP) {
    const int level = LevelForXP(currentXP);
    return level < kMaxLevel ? kLevelStarts[static_cast<std::size_t>(level) - 1] : kTopLevelNextXP;
}

}  // namespace Coilrush
