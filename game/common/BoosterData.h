#pragma once
// The booster flags and timers of the running match, and what they do to the player's snake,
// as plain data: the snakes, the camera and the buttons read them without the booster
// inventory. BoostersController owns them: it derives from BoosterData, so
// BoostersController::isMagnetBoosterEnabled and BoosterData::isMagnetBoosterEnabled are the
// same value.
namespace Coilrush {

struct BoosterData {
    // False blocks every booster button: the 2 s after an Unzoom ends, while the view returns.
    static inline bool canUseBoosters = true;

    // ---- booster state, seconds of game time ----
    static inline bool isUnzoomBoosterEnabled = false;  // running or closing
    static inline float unzoomBoosterMaxTime = 10.0f;
    static inline float unzoomBoosterRemainingTime = 0.0f;

    static inline bool isMagnetBoosterEnabled = false;
    static inline float magnetBoosterMaxTime = 10.0f;
    static inline float magnetBoosterRemainingTime = 0.0f;

    static constexpr int scoreMultiplier = 2;
    static inline bool isScoreMultiplierBoosterEnabled = false;
    static inline float scoreMultiplierBoosterMaxTime = 10.0f;
    static inline float scoreMultiplierBoosterRemainingTime = 0.0f;

    static constexpr float extraSpeedAmount = 1.5f;
    static inline bool isExtraSpeedBoosterEnabled = false;
    static inline float extraSpeedBoosterMaxTime = 10.0f;
    static inline float extraSpeedBoosterRemainingTime = 0.0f;

    // ---- what the running boosters do ----
    // Factor on the player's forward speed: 1.5 while ExtraSpeed runs, else 1.
    static float GetExtraSpeed() { return isExtraSpeedBoosterEnabled ? extraSpeedAmount : 1.0f; }
    // Factor on the parts a completed food portion adds: 2 while ScoreMultiplier runs, else 1.
    static int GetScoreMultiplier() {
        return isScoreMultiplierBoosterEnabled ? scoreMultiplier : 1;
    }

    // Back to the values the process started with.
    static void Reset() {
        canUseBoosters = true;
        isUnzoomBoosterEnabled = isMagnetBoosterEnabled = false;
        isScoreMultiplierBoosterEnabled = isExtraSpeedBoosterEnabled = false;
        unzoomBoosterMaxTime = magnetBoosterMaxTime = 10.0f;
        scoreMultiplierBoosterMaxTime = extraSpeedBoosterMaxTime = 10.0f;
        unzoomBoosterRemainingTime = magnetBoosterRemainingTime = 0.0f;
        scoreMultiplierBoosterRemainingTime = extraSpeedBoosterRemainingTime = 0.0f;
    }
};

}  // namespace Coilrush
