#pragma once
// What a finished match pays, over plain values: the rank the rewards count, the prize coins,
// the experience points and the share of the experience bar.
namespace Coilrush {

// The rank the panel shows and pays: the leaderboard's, or last place (snakesInMatch) when the
// player was never ranked (dead before the first refresh, or no leaderboard), so an unknown
// rank never pays more than first place.
int RewardRank(int leaderboardRank, int snakesInMatch);

// Coins for a score at a rank: 5.1 per body part for first place, 3.4 for second, 1.7 for the
// rest. Worked out in single precision and truncated toward zero, as the saved totals have
// always been.
int PrizeCoins(int score, int rank);

// Experience for a rank: the base reward, and 10 more below the first nine places.
int MatchExperience(int rank, int baseXpReward);

// How full the experience bar is: the share of the next level's total (not of the step inside
// the level), within 0..1.
float XpBarFill(int totalXP, int nextLevelXP);

}  // namespace Coilrush
