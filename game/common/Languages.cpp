#include "game/common/Languages.h"

#include <array>
#include <cctype>

namespace Coilrush {
namespace {

// French and Russian group with a no-break space, as their typesetting does.
constexpr std::array<Language, 8> kLanguages{{
    {"en", "English", ","},
    {"es", "Español", "."},
    {"pt-BR", "Português (Brasil)", "."},
    {"fr", "Français", "\u00a0"},
    {"de", "Deutsch", "."},
    {"ru", "Русский", "\u00a0"},
    {"tr", "Türkçe", "."},
    {"id", "Bahasa Indonesia", "."},
}};

// Lower case, '_' as '-'.
std::string Folded(std::string_view code) {
    std::string out;
    for (const char c : code)
        out.push_back(c == '_' ? '-'
                               : static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return out;
}

}  // namespace

std::span<const Language> Languages() {
    return kLanguages;
}

const Language& DefaultLanguage() {
    return kLanguages[0];
}

const Language* FindLanguage(std::string_view code) {
    const std::string folded = Folded(code);
    for (const Language& l : kLanguages)
        if (Folded(l.code) == folded) return &l;
    return nullptr;
}

std::string LanguageCodes() {
    std::string out;
    for (const Language& l : kLanguages) {
        if (!out.empty()) out += ", ";
        out += l.code;
    }
    return out;
}

const Language& PickLanguage(const std::vector<std::string>& locales) {
    for (const std::string& locale : locales) {
        const std::string folded = Folded(locale);
        const std::string primary = folded.substr(0, folded.find('-'));
        if (const Language* exact = FindLanguage(folded)) return *exact;
        // Every Portuguese is given Brazil's, every Chinese the simplified script: the nearest
        // we have, and better than English for its reader.
        const Language* l = primary == "pt"   ? FindLanguage("pt-BR")
                            : primary == "zh" ? FindLanguage("zh-CN")
                                              : FindLanguage(primary);
        if (l) return *l;
    }
    return DefaultLanguage();
}

}  // namespace Coilrush
