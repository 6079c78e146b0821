#pragma once
// A text laid out once in ems, with its colour tags parsed, so that drawing it at any size and
// through any clip touches only the glyphs that can show: a name of 100 kB costs its visible
// part, not its length. Laying out is linear in the text; keep one per label and lay out again
// only when the text changes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vec.h"

namespace Engine {

class TextLayout {
  public:
    // The text laid out, tags included.
    const std::string& Text() const { return text_; }
    // The widest line and the line count times the line height, in ems.
    Vec2 SizeEm() const { return {widestEm_, static_cast<float>(lines_.size()) * lineHeightEm_}; }
    std::size_t LineCount() const { return lines_.size(); }
    std::size_t GlyphCount() const { return glyphs_.size(); }
    // Where a caret before the byte at offset sits: x from the line's start and the line, in
    // ems and lines. An offset inside a tag or a code point goes to the next glyph.
    Vec2 CaretEm(std::size_t byteOffset) const;
    // The line's width in ems (0 past the last line).
    float LineWidthEm(std::size_t line) const;

  private:
    friend class Font;
    struct Glyph {
        float penEm;         // the pen before the glyph, kerning applied, from the line's start
        char32_t codepoint;  // 0: a tab (advance only)
        std::uint32_t byte;  // where the glyph starts in text_
        std::uint16_t run;
    };
    struct Line {
        std::uint32_t first = 0, count = 0;  // its glyphs
        std::uint32_t endByte = 0;           // its newline, or the end of the text
        float widthEm = 0.0f;
        bool reordered = false;  // right-to-left runs: its glyphs are not in byte order
    };
    struct Run {
        Color color;  // a tag's colour; unused when untagged
        bool tagged = false;
    };

    std::string text_;
    std::vector<Glyph> glyphs_;
    std::vector<Line> lines_;
    std::vector<Run> runs_;
    float widestEm_ = 0.0f;
    float lineHeightEm_ = 0.0f;
    bool laidOut_ = false;
};

}  // namespace Engine
