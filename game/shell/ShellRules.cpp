/*
 * Stateless calculations: the caller keeps the loading bar's target and shown value and passes
 * them back in on each call. NextLoadingTarget moves the target, SmoothProgress brings the shown
 * value after it, and the two loading texts read a progress given as a fraction of 1.
 */
#include "game/shell/ShellRules.h"

#include <algorithm>
#include <cmath>

#include "game/common/Translate.h"

namespace Coilrush {
namespace {

// At least two digits, zero-padded; a negative value keeps its sign in front.
std::string TwoDigits(long long v) {
    const bool negative = v < 0;
    std::string digits = std::to_string(negative ? -v : v);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

}  // namespace

std::string FormatGrouped(std::int64_t value) {
    return GroupedNumber(value);
}

std::string FormatPlayTime(int totalSeconds) {
    const double t = static_cast<double>(totalSeconds);
    const auto hours = static_cast<long long>(std::trunc(t / 3600.0));
    // The remainder takes off the whole hours first: 3725 % 3600 leaves 125, which holds 2 whole
    // minutes.
    const auto minutes = static_cast<long long>(std::trunc((totalSeconds % 3600) / 60.0));
    const auto seconds = static_cast<long long>(std::floor(std::fmod(t, 60.0)));
    return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

std::string FormatXpProgress(int currentXP, int nextLevelXP) {
    return std::to_string(currentXP) + "/" + std::to_string(nextLevelXP);
}

float XpFill(int currentXP, int nextLevelXP) {
    if (nextLevelXP <= 0) return 0.0f;
    // Not capped at 1: 150 of 100 gives 1.5.
    return static_cast<float>(currentXP) / static_cast<float>(nextLevelXP);
}

std::string LoadingPercentText(float progress) {
    return std::to_string(static_cast<int>(std::floor(progress * 100.0f))) + "%";
}

std::string LoadingStatusLine(float progress, const std::string& previous) {
    if (progress < 0.3f) return "INITIALIZING...";
    if (progress < 0.6f) return "LOADING ASSETS...";
    if (progress < 0.9f) return "FINALIZING...";
    return previous;
}

float SmoothProgress(float current, float target, float deltaTime, float smoothing) {
    // The clamp keeps a long frame from overshooting: 0.5 s at a smoothing of 5 makes 2.5, cut to
    // 1, which lands exactly on the target.
    return current + (target - current) * std::clamp(deltaTime * smoothing, 0.0f, 1.0f);
}

float NextLoadingTarget(float target, float realProgress, float roll, float creep) {
    if (realProgress > target) return realProgress;
    // The ceiling is tested before the step, so one creep may pass it: 0.949 + 0.005 gives 0.954.
    return LoadingMayCreep(target, roll) ? target + creep : target;
}

bool LoadingMayCreep(float target, float roll) {
    return roll < LoadingCreep::kChance && target < LoadingCreep::kCeiling;
}

}  // namespace Coilrush
