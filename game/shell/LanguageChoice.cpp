/*
 * Resolves the language in falling order of preference and makes it current through SetLanguage.
 * Only ChangeLanguage writes to the profile, which keeps a forced or system pick from looking like
 * the player's choice.
 */
#include "game/shell/LanguageChoice.h"

#include "game/common/Translate.h"
#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "platform/log/Log.h"

namespace Coilrush {

const Language& ChooseLanguage(PreferenceStore& prefs, std::string_view forced,
                               const std::vector<std::string>& systemLocales) {
    // A forced code that names no known language gives null and falls through to the saved choice,
    // just as an empty one does.
    const Language* lang = forced.empty() ? nullptr : FindLanguage(forced);
    if (!lang && prefs.HasKey(PrefKeys::kLanguage)) {
        const std::string saved = prefs.GetString(PrefKeys::kLanguage);
        lang = FindLanguage(saved);
        // The log quotes at most 16 characters of the saved value, so a long damaged entry cannot
        // flood it.
        if (!lang)
            Engine::Log::Warning(std::string("prefs: ") + PrefKeys::kLanguage + " holds \"" +
                                 saved.substr(0, 16) + "\", no language of ours (" +
                                 LanguageCodes() + "); the system's language is taken");
    }
    // Not kept: until the player picks one in Settings, the game follows the system's.
    if (!lang) lang = &PickLanguage(systemLocales);
    SetLanguage(lang->code);
    return *lang;
}

void ChangeLanguage(PreferenceStore& prefs, const Language& lang) {
    SetLanguage(lang.code);
    prefs.SetString(PrefKeys::kLanguage, lang.code);
}

}  // namespace Coilrush
