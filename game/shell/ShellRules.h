#pragma once
// The menu's and the loading screen's arithmetic as free functions over plain values: number
// and play-time texts, the loading bar's status line, percentage, smoothing and creep.
#include <cstdint>
#include <string>

namespace Coilrush {

// ---- menu texts ----
// A whole number with thousands grouped by commas and no decimals: 1234567 -> "1,234,567".
std::string FormatGrouped(std::int64_t value);
// Seconds of play as hours:minutes:seconds, each at least two digits: 3725 -> "01:02:05",
// 360000 -> "100:00:00".
std::string FormatPlayTime(int totalSeconds);
// Experience as "current/next", plain digits, no spaces.
std::string FormatXpProgress(int currentXP, int nextLevelXP);
// The experience bar's fill: current / next in floating point; 0 when next is not positive.
float XpFill(int currentXP, int nextLevelXP);

// ---- loading screen ----
// Whole percent, rounded down, followed by "%": 0.999 -> "99%".
std::string LoadingPercentText(float progress);
// The status line for a shown progress; at 0.9 and above the line stays what it was.
std::string LoadingStatusLine(float progress, const std::string& previous);
// One frame of the shown value following the target.
float SmoothProgress(float current, float target, float deltaTime, float smoothing);

// The loading bar's target for one frame: the real progress when it is ahead; otherwise, on
// a roll below 0.1 and while the target is below 0.95, a small creep so a stalled load still
// looks alive. roll lies in [0, 1]; creep in [0.001, 0.005].
struct LoadingCreep {
    static constexpr float kChance = 0.1f;
    static constexpr float kCeiling = 0.95f;
    static constexpr float kMinStep = 0.001f;
    static constexpr float kMaxStep = 0.005f;
};
float NextLoadingTarget(float target, float realProgress, float roll, float creep);
// Whether a stalled load's target creeps this frame (the creep amount is drawn only then).
bool LoadingMayCreep(float target, float roll);

}  // namespace Coilrush
