#pragma once
// The languages the interface speaks: their codes, their own names, how they group digits, and
// which of them a list of the system's preferred locales asks for.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Coilrush {

struct Language {
    const char* code;       // as --lang and the profile spell it: "de", "pt-BR"
    const char* name;       // in the language itself, as the Settings row shows it
    const char* groupMark;  // between groups of three digits: "," "." or a no-break space
};

// English first: the default, and the language every text is written in.
std::span<const Language> Languages();
const Language& DefaultLanguage();
// The language of a code, letter case and '_' for '-' forgiven ("pt_br"); nullptr when none.
const Language* FindLanguage(std::string_view code);
// The codes, joined by ", " (for messages).
std::string LanguageCodes();
// The first of the system's preferred locales ("de-AT", "pt_BR", "zh-Hans-CN", "ja") that
// names a language of ours; English when none does.
const Language& PickLanguage(const std::vector<std::string>& locales);

}  // namespace Coilrush
