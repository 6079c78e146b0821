#pragma once
// Somewhere a glyph the embedded font lacks can be drawn from: a font file, the system's fonts,
// the page's own text drawing. Sources only draw; FallbackGlyphs keeps what they drew.
#include <cstdint>
#include <vector>

namespace Engine {

// One glyph as drawn at a pixel size: pixels row by row from the top, placed relative to the
// pen on the baseline (y grows down).
struct GlyphBitmap {
    int width = 0, height = 0;
    float left = 0.0f, top = 0.0f;   // the bitmap's top-left from the pen
    float advance = 0.0f;            // pixels
    bool colour = false;             // rgba holds colours (emoji) rather than white
    std::vector<std::uint8_t> rgba;  // width * height * 4, straight alpha
};

class GlyphSource {
  public:
    virtual ~GlyphSource() = default;
    // Draws codepoint at pixelSize (the em in pixels) into out; false when this source has no
    // glyph for it. An inkless glyph (a space) is true with an empty bitmap.
    virtual bool Draw(char32_t codepoint, float pixelSize, GlyphBitmap& out) = 0;
};

}  // namespace Engine
