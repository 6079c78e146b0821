#pragma once
// The match's arithmetic, over plain values: the clock's text, which timer warning sounds in a
// frame, the leader's starting-size bonus and when an Elimination match is over.
#include <array>
#include <string>

namespace Coilrush {

// What the clock shows for a number of seconds: whole minutes, and the whole seconds left
// over (truncated).
struct ClockReading {
    int minutes = 0;
    int seconds = 0;
    bool operator==(const ClockReading&) const = default;
};

ClockReading ClockFromSeconds(float totalSeconds);
// "minutes:seconds", the seconds always in two digits: 119.98 s reads "1:59", 65.5 s "1:05",
// 9.5 s "0:09". Display only: nothing saved reads it.
std::string ClockText(ClockReading reading);

// Which of the four warnings sound as a clock runs: one flag per threshold, raised once.
using TimerWarningFlags = std::array<bool, 4>;
constexpr int kNoWarning = -1;

// The flag a countdown with remainingSeconds left sets this frame (10, 3, 2 and 1 s left), or
// kNoWarning. At most one per frame, the first unset one in that order, so a frame that jumps
// past several thresholds sets one flag now and the next one a frame later.
int CountdownWarningToSet(float remainingSeconds, const TimerWarningFlags& flags);
// The same for an elapsed clock: at 1, 2, 3 and 4 minutes.
int ElapsedWarningToSet(float elapsedSeconds, const TimerWarningFlags& flags);

// Extra starting parts for snakes created now: one per 15 parts of the leader, never negative.
// Once a match has run kLeaderBonusFreeSeconds the bonus stops at kMaxLeaderBonus: a respawned
// bot leaves half its body as ghost food when it dies, the leader eats it and grows, and an
// unbounded bonus would make every later bot larger still, until the arena fills up. The cap
// binds only after the first ten minutes, so shorter matches (and the opening of an Endless
// one) play exactly as they always have; 40 parts is a leader of 600, more than the player
// steering itself reaches in ten minutes on any seed tried, so the bonus does not drop there.
constexpr float kLeaderBonusFreeSeconds = 600.0f;
constexpr int kMaxLeaderBonus = 40;
int MinimumBodypartsForLeader(int leaderScore, float secondsPlayed);

// An Elimination match is over once no bot is left, but never in the scene's first seconds,
// while the bots are still being placed.
constexpr float kEliminationGraceSeconds = 5.0f;
bool IsEliminationOver(int remainingEnemies, float secondsSinceSceneLoad);

}  // namespace Coilrush
