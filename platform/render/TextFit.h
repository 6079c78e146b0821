#pragma once
// Cutting a one-line text to a width so that it ends in an ellipsis, between whole characters:
// never inside a UTF-8 sequence, never between a letter and the marks, joiners, variation
// selectors or skin tones that belong to it, never between the two halves of a flag.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Font;

// True when cp joins onto the character before it (prev), so no cut may fall between them.
// regionalBefore counts the regional indicators running up to and including prev.
bool JoinsPrevious(char32_t prev, char32_t cp, int regionalBefore);

// The byte offsets where a cut may fall in text, in order: 0, each character's start and the
// end. At most maxCount of them (the ones from the start).
std::vector<std::size_t> CutPoints(std::string_view text, std::size_t maxCount);

// The text itself when it is at most maxWidthEm wide in font; otherwise the longest start of
// it, cut between whole characters and without trailing spaces, with an ellipsis after it
// ("…", or "..." when the font lacks that glyph) that is at most maxWidthEm wide. A width
// too small for the ellipsis alone gives the ellipsis. Colour tags are dropped from a cut
// text. Cost follows what fits, not the text's length.
std::string FitWithEllipsis(const Font& font, std::string_view text, float maxWidthEm);

}  // namespace Engine
