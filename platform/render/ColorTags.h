#pragma once
// The rich-text colour tag <color=NAME>…</color>, where NAME is a colour word or #RRGGBB[AA].
// A well-formed tag with a name we do not know keeps the surrounding colour; anything that is
// not a complete, balanced tag is ordinary text and is drawn as typed.
#include <optional>
#include <string_view>
#include <vector>

#include "platform/math/Vec.h"

namespace Engine {

struct TextRun {
    std::string_view text;  // points into the parsed string
    Color color;
    bool operator==(const TextRun&) const = default;
};

// red, green, blue, yellow, white, black, orange, cyan, magenta, grey/gray, lime (any case),
// or #RRGGBB / #RRGGBBAA. Empty when the name is neither.
std::optional<Color> ParseColorName(std::string_view name);

// Splits text into runs of one colour with the tags taken out; outer is the colour outside any
// tag, and its alpha also fades tagged runs. Reuses out's storage (no allocation once warm).
void ParseColorTags(std::string_view text, Color outer, std::vector<TextRun>& out);

}  // namespace Engine
