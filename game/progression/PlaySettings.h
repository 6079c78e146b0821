#pragma once
// The player's choices of controls, sound levels, text size, bot skill and spawn shield: each one a
// whole number stored under its own key, with a range and a default that plays as the game always
// did. A stored value outside its range is a logged warning and reads as the default.
#include <initializer_list>

namespace Coilrush {

struct PlaySetting {
    const char* key;
    int min;
    int max;
    int def;
};

namespace PlaySettings {

inline constexpr int kJoystick = 0, kFollowFinger = 1;  // touch steering
inline constexpr int kPointer = 0, kTurnKeys = 1;       // mouse steering
inline constexpr int kClassic = 0, kSmart = 1;          // bot skill
inline constexpr int kNormalText = 0, kLargeText = 1;

extern const PlaySetting kTouchSteering;
extern const PlaySetting kJoystickSize;         // percent of the usual size
extern const PlaySetting kJoystickSensitivity;  // percent: more reads smaller drags
extern const PlaySetting kLeftHanded;           // 1: the boost button at the bottom left
extern const PlaySetting kMouseSteering;
extern const PlaySetting kMusicVolume;    // percent
extern const PlaySetting kEffectsVolume;  // percent
extern const PlaySetting kTextSize;
extern const PlaySetting kBotSkill;
extern const PlaySetting kSpawnShield;  // 1: the player's snake starts shielded

// Every setting above, for whoever lists or resets them.
const std::initializer_list<const PlaySetting*>& All();

// The stored value, or the default (with a "prefs:" warning when one is stored but out of
// range).
int Get(const PlaySetting& s);
// Stores a value, held to the range.
void Set(const PlaySetting& s, int value);

}  // namespace PlaySettings
}  // namespace Coilrush
