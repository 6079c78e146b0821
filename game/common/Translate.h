#pragma once
// The interface's texts in the chosen language. A text is looked up by its English form, so
// the English texts stay exactly as written in the code and need no catalogue; each other
// language has a catalogue (game/lang/CODE.txt, read into the build), and a text its catalogue
// lacks is shown in English.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/common/Languages.h"

namespace Coilrush {

// Looked up by a string_view without making a string of it.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
// A catalogue as read: English text -> translation.
using Catalogue = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

// Reads a catalogue's text: `English = translation` lines, '#' comments, blank lines; "\n" in
// either side is a line break, "\\" a backslash, "\=" an equals sign. Each malformed line
// (no " = ", an empty side, a key given twice, a bad escape) adds one message to errors and is
// left out.
Catalogue ParseCatalogue(std::string_view text, std::vector<std::string>& errors);

// The catalogue file built into the game for a language code; empty for English or none.
std::string_view BuiltInCatalogue(std::string_view code);

// The language texts are shown in; English until one is chosen.
const Language& CurrentLanguage();
// Chooses the language of every text made from now on; false (and nothing changed) for an
// unknown code.
bool SetLanguage(std::string_view code);

// The text in the current language.
std::string Tr(std::string_view english);
// The same with "{0}", "{1}"... replaced by the values, in the translation's order.
std::string TrFormat(std::string_view english, std::initializer_list<std::string_view> values);
// A whole number with the current language's grouping of three digits: "1,234" "1.234".
std::string GroupedNumber(std::int64_t value);

}  // namespace Coilrush
