#pragma once
// The embedded font baked into one coverage texture at a ladder of pixel sizes. Text is drawn
// from the rung nearest above its size: bilinear filtering shrinks a glyph a little without
// shimmering, but not a 64 px glyph down to 14 px.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/Image.h"

namespace Engine {

// One glyph of one rung, in that rung's pixels relative to the pen on the baseline.
struct GlyphBox {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // quad offsets (y grows down)
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // atlas coordinates
    float advance = 0;
    bool empty = true;  // space and the like: advance only
};

class FontAtlas {
  public:
    // Bakes the font; false (and an empty atlas) when the bytes are not a font we can read.
    bool Build(const unsigned char* ttf, std::size_t size);
    bool Ok() const { return !rungs_.empty(); }

    // Index of the rung to draw pixelSize (em size in pixels) from.
    int PickRung(float pixelSize) const;
    float RungSize(int rung) const { return rungs_[static_cast<std::size_t>(rung)].pixelSize; }
    // The glyph for a code point, or the '?' glyph when the font was not baked with it.
    const GlyphBox& Glyph(int rung, char32_t codepoint) const;
    // Extra advance between two code points, in ems.
    float Kerning(char32_t left, char32_t right) const;

    // Vertical metrics in ems: ascent above the baseline, descent below it (positive), gap.
    float ascent = 0.8f, descent = 0.2f, lineGap = 0.0f;

    // Coverage, one byte a pixel, and as white RGBA with coverage alpha for a texture.
    int Width() const { return width_; }
    int Height() const { return height_; }
    Image ToImage() const;

    // The code points baked, in slot order.
    static const std::vector<char32_t>& Charset();

  private:
    struct Rung {
        float pixelSize = 0;
        std::vector<GlyphBox> glyphs;  // by slot
    };
    static int SlotOf(char32_t codepoint);

    std::vector<Rung> rungs_;
    std::vector<std::uint8_t> coverage_;
    std::vector<std::int16_t> kerning_;  // slot x slot, font units
    float unitsToEm_ = 0.0f;
    int width_ = 0, height_ = 0;
};

}  // namespace Engine
