#pragma once
// The desktop's fonts as a glyph source: for a code point, fontconfig names the installed font
// that covers it best (bold first, like the game's own font); the font is read once and its
// outlines drawn. Colour-bitmap fonts are passed over: they have no outlines to draw.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/GlyphSource.h"

namespace Engine {

class FontFileGlyphs;

class SystemFonts : public GlyphSource {
  public:
    SystemFonts();
    ~SystemFonts() override;
    bool Draw(char32_t codepoint, float pixelSize, GlyphBitmap& out) override;
    // The font file (and face) that draws the code point, empty when none does.
    std::string FontFor(char32_t codepoint);

  private:
    int FaceFor(char32_t codepoint);  // index in faces_, -1: none
    int Load(const std::string& file, int index);

    struct Face {
        std::string file;
        int index = 0;
        std::unique_ptr<FontFileGlyphs> glyphs;  // null: could not be read
    };
    std::vector<Face> faces_;
    std::unordered_map<char32_t, int> byCodepoint_;
#ifndef __EMSCRIPTEN__
    // whether fontconfig was asked yet and answered (the page has no fontconfig to ask)
    bool started_ = false, usable_ = false;
#endif
};

}  // namespace Engine
