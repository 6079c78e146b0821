/*
 * Works out clock readings, timer warnings, the leader bonus and the end of an Elimination match
 * from the arguments alone, keeping no state. The two warning functions share one search and
 * differ in their thresholds and in the direction of the comparison. They only report an index:
 * the caller owns the flags and has to raise the one returned, or the same index comes back on the
 * next call.
 */
#include "game/match/MatchRules.h"

#include <cmath>

namespace Coilrush {

ClockReading ClockFromSeconds(float totalSeconds) {
    ClockReading r;
    r.seconds = static_cast<int>(std::fmod(totalSeconds, 60.0f));
    r.minutes = static_cast<int>(std::floor(totalSeconds / 60.0f));
    return r;
}

std::string ClockText(ClockReading reading) {
    const int s = reading.seconds < 0 ? 0 : reading.seconds;
    return std::to_string(reading.minutes) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

namespace {

// Thresholds tested in order; reached(t) says whether the clock is past threshold t.
template <class Reached>
int FirstUnsetReached(const TimerWarningFlags& flags, const std::array<float, 4>& thresholds,
                      Reached reached) {
    // With 2.5 s left and no flag raised, 10 and 3 are both reached: this returns 0 first, then 1
    // once flag 0 is up.
    for (int i = 0; i < 4; ++i)
        if (reached(thresholds[i]) && !flags[i]) return i;
    return kNoWarning;
}

}  // namespace

int CountdownWarningToSet(float remainingSeconds, const TimerWarningFlags& flags) {
    // seconds left
    constexpr std::array<float, 4> kAt = {10.0f, 3.0f, 2.0f, 1.0f};
    return FirstUnsetReached(flags, kAt, [&](float t) { return remainingSeconds <= t; });
}

int ElapsedWarningToSet(float elapsedSeconds, const TimerWarningFlags& flags) {
    // seconds played
    constexpr std::array<float, 4> kAt = {60.0f, 120.0f, 180.0f, 240.0f};
    return FirstUnsetReached(flags, kAt, [&](float t) { return elapsedSeconds >= t; });
}

int MinimumBodypartsForLeader(int leaderScore, float secondsPlayed) {
    // A leader of 100 gives 6 extra parts. One of 900 gives 60, which is cut to 40 from 600 s on.
    const int bonus = static_cast<int>(std::floor(static_cast<float>(leaderScore) / 15.0f));
    if (bonus < 0) return 0;
    if (secondsPlayed >= kLeaderBonusFreeSeconds && bonus > kMaxLeaderBonus) return kMaxLeaderBonus;
    return bonus;
}

bool IsEliminationOver(int remainingEnemies, float secondsSinceSceneLoad) {
    return remainingEnemies <= 0 && secondsSinceSceneLoad > kEliminationGraceSeconds;
}

}  // namespace Coilrush
