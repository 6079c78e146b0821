/*
 * Ties each setting's key to its range and default, and moves the values through the shared
 * PreferenceStore. Set clamps on the way in, yet Get checks the range again, because a stored
 * number may come from the file and not from Set. A number out of range is replaced in the answer,
 * not in the store, so the warning returns with each read until a Set.
 */
#include "game/progression/PlaySettings.h"

#include <algorithm>
#include <string>

#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "platform/log/Log.h"

namespace Coilrush::PlaySettings {

const PlaySetting kTouchSteering{PrefKeys::kTouchSteering, 0, 1, kJoystick};
const PlaySetting kJoystickSize{PrefKeys::kJoystickSize, 60, 160, 100};
const PlaySetting kJoystickSensitivity{PrefKeys::kJoystickSensitivity, 50, 200, 100};
const PlaySetting kLeftHanded{PrefKeys::kLeftHandedControls, 0, 1, 0};
const PlaySetting kMouseSteering{PrefKeys::kMouseSteering, 0, 1, kPointer};
const PlaySetting kMusicVolume{PrefKeys::kMusicVolume, 0, 100, 100};
const PlaySetting kEffectsVolume{PrefKeys::kEffectsVolume, 0, 100, 100};
const PlaySetting kTextSize{PrefKeys::kTextSize, 0, 1, kNormalText};
const PlaySetting kBotSkill{PrefKeys::kBotSkill, 0, 1, kClassic};
const PlaySetting kSpawnShield{PrefKeys::kSpawnShield, 0, 1, 1};

const std::initializer_list<const PlaySetting*>& All() {
    // Static, since an initializer_list merely points at its array: a local one would leave the
    // returned reference dangling.
    static const std::initializer_list<const PlaySetting*> all = {
        &kTouchSteering, &kJoystickSize, &kJoystickSensitivity, &kLeftHanded,
        &kMouseSteering, &kMusicVolume,  &kEffectsVolume,       &kTextSize,
        &kBotSkill,      &kSpawnShield};
    return all;
}

int Get(const PlaySetting& s) {
    const PreferenceStore& prefs = PreferenceStore::Instance();
    if (!prefs.HasKey(s.key)) return s.def;
    const int v = prefs.GetInt(s.key, s.def);
    if (v >= s.min && v <= s.max) return v;
    Engine::Log::Warning(std::string("prefs: ") + s.key + " = " + std::to_string(v) +
                         " is outside " + std::to_string(s.min) + ".." + std::to_string(s.max) +
                         ", using " + std::to_string(s.def));
    return s.def;
}

void Set(const PlaySetting& s, int value) {
    // A joystick size of 300 is stored as 160, and one of 10 as 60.
    PreferenceStore::Instance().SetInt(s.key, std::clamp(value, s.min, s.max));
}

}  // namespace Coilrush::PlaySettings
