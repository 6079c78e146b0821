#pragma once
// The browser page's own text drawing as a glyph source: a code point the embedded font lacks
// is drawn with the page's fonts into an offscreen canvas and its pixels copied out, emoji in
// their colours. Outside the browser it has no glyphs.
#include <vector>

#include "platform/render/GlyphSource.h"

namespace Engine {

class PageTextGlyphs : public GlyphSource {
  public:
    bool Draw(char32_t codepoint, float pixelSize, GlyphBitmap& out) override;

  private:
    std::vector<unsigned char> pixels_;  // scratch the page writes into
};

}  // namespace Engine
