#pragma once
// Glyphs outlined from one TrueType or OpenType font in memory (a .ttc's face by its offset),
// rasterised as white with coverage in alpha.
#include <memory>
#include <vector>

#include "platform/render/GlyphSource.h"

namespace Engine {

class FontFileGlyphs : public GlyphSource {
  public:
    // The bytes are kept (copied); index picks a face of a collection. Ok() says whether the
    // font could be read.
    FontFileGlyphs(std::vector<unsigned char> bytes, int index);
    ~FontFileGlyphs() override;
    bool Ok() const;
    // The face has a glyph with an outline for the code point (a colour-bitmap font has none).
    bool Has(char32_t codepoint) const;
    bool Draw(char32_t codepoint, float pixelSize, GlyphBitmap& out) override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
