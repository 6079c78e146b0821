#pragma once
// Which language a run shows: the one --lang asks for (this run only), else the one the player
// chose in Settings (kept in the profile), else the first of the system's preferred locales we
// speak. The system's pick is not kept, so a player who never chose follows the system.
#include <string>
#include <string_view>
#include <vector>

#include "game/common/Languages.h"

namespace Coilrush {

class PreferenceStore;

// Chooses (SetLanguage) and returns the run's language. A profile value that names no language
// is logged and the system's pick is shown; the value stays until the player chooses again.
const Language& ChooseLanguage(PreferenceStore& prefs, std::string_view forced,
                               const std::vector<std::string>& systemLocales);
// The player's choice from Settings: shown at once and kept.
void ChangeLanguage(PreferenceStore& prefs, const Language& lang);

}  // namespace Coilrush
