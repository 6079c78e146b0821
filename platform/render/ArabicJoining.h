#pragma once
// Arabic letters in the forms their neighbours give them (initial, medial, final or alone), as
// the presentation forms fonts carry, and lam with alef as their ligature: enough for a name to
// read as joined script without a shaping engine. Marks between letters are passed over.
#include <cstddef>

namespace Engine {

// Rewrites a line of code points in reading order. A lam-alef pair becomes the ligature in the
// lam's place and 0 in the alef's (a glyph that takes no room).
void JoinArabic(char32_t* codepoints, std::size_t count);

}  // namespace Engine
