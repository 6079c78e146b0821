#include "game/match/RewardRules.h"

#include <algorithm>
#include <limits>

namespace Coilrush {

int RewardRank(int leaderboardRank, int snakesInMatch) {
    if (leaderboardRank >= 1) return leaderboardRank;
    return std::max(snakesInMatch, 1);
}

int PrizeCoins(int score, int rank) {
    // Left to right, each product rounded to float: the order decides the last coin.
    const float coins =
        static_cast<float>(score) * 1.7f * static_cast<float>(std::max(4 - rank, 1));
    // Past the int range the cast is undefined; no real score gets there.
    if (coins >= static_cast<float>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(coins);
}

int MatchExperience(int rank, int baseXpReward) {
    return baseXpReward + (rank > 9 ? 10 : 0);
}

float XpBarFill(int totalXP, int nextLevelXP) {
    if (nextLevelXP <= 0) return 0.0f;
    return std::clamp(static_cast<float>(totalXP) / static_cast<float>(nextLevelXP), 0.0f, 1.0f);
}

}  // namespace Coilrush
