#pragma once
// Right-to-left text on one line, such as a player's name: runs of Hebrew or Arabic letters
// read right to left, numbers inside them left to right, and a line that starts with such a
// letter is right to left as a whole. A reduced form of the bidirectional rules, made for one
// line of plain text: no embeddings, overrides or isolates, no paragraph breaks (Arabic
// letters are joined beforehand, see ArabicJoining.h).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

enum class BidiClass : std::uint8_t {
    Left,     // letters of left-to-right scripts (Latin, CJK, Devanagari, ...)
    Right,    // Hebrew, Arabic and the other right-to-left scripts
    Number,   // digits
    Mark,     // combining marks and joiners: take the class of the letter they sit on
    Neutral,  // spaces, punctuation, symbols, emoji
};

BidiClass ClassOf(char32_t codepoint);

// A bracket's mirror image, drawn in a right-to-left run; the code point itself otherwise.
char32_t MirrorOf(char32_t codepoint);

// For a line of code points in reading order: order gets their indices in the order they are
// drawn, left to right, and rightToLeft[i] says whether code point i sits in a right-to-left
// run (where a bracket is mirrored). A letter keeps its marks after it. False (and order left
// in reading order) when the line has no right-to-left letter.
bool VisualOrder(const char32_t* codepoints, std::size_t count, std::vector<std::uint32_t>& order,
                 std::vector<std::uint8_t>& rightToLeft);

}  // namespace Engine
