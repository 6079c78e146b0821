#pragma once
// The embedded font baked into one coverage texture at a ladder of pixel sizes. Text is drawn
// from the rung nearest above its size: bilinear filtering shrinks a glyph a little without
// shimmering, but not a 64 px glyph down to 14 px. Every glyph of every rung has its place
// and its measures from the start, but is rasterised into its place only when first drawn
// (Rasterise): a screen shows a few dozen of the 1,400.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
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
    FontAtlas();
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // Lays the font out (places and measures); false (and an empty atlas) when the bytes are not
    // a font we can read. The bytes must outlive the atlas: glyphs are read from them later.
    bool Build(const unsigned char* ttf, std::size_t size);
    bool Ok() const { return !rungs_.empty(); }

    // Index of the rung to draw pixelSize (em size in pixels) from.
    int PickRung(float pixelSize) const;
    float RungSize(int rung) const { return rungs_[static_cast<std::size_t>(rung)].pixelSize; }
    // The glyph for a code point, or the '?' glyph when the font was not baked with it.
    const GlyphBox& Glyph(int rung, char32_t codepoint) const;
    // Rasterises the glyph Glyph(rung, codepoint) draws, unless it was already; true when it
    // was rasterised now.
    bool Rasterise(int rung, char32_t codepoint);
    void RasteriseAll();
    int RasterisedCount() const { return rasterised_; }
    // The pixels rasterised since the last call, as a rectangle [x0, x1) x [y0, y1); empty
    // (x1 <= x0) when none were.
    struct Region {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool Empty() const { return x1 <= x0 || y1 <= y0; }
    };
    Region TakeChanged();
    // Extra advance between two code points, in ems.
    float Kerning(char32_t left, char32_t right) const;

    // Vertical metrics in ems: ascent above the baseline, descent below it (positive), gap.
    float ascent = 0.8f, descent = 0.2f, lineGap = 0.0f;

    // Coverage, one byte a pixel, and as white RGBA with coverage alpha for a texture.
    int Width() const { return width_; }
    int Height() const { return height_; }
    Image ToImage() const;
    // The same for the pixels of one rectangle, written into img (as large as the atlas).
    void CopyTo(Image& img, const Region& r) const;

    // The code points baked, in slot order.
    static const std::vector<char32_t>& Charset();

  private:
    // A glyph's packed place, padding included (the packer's rectangle).
    struct Place {
        int x = 0, y = 0, w = 0, h = 0;
        bool rasterised = false;
    };
    struct Rung {
        float pixelSize = 0;
        int oversample = 1;
        std::vector<GlyphBox> glyphs;  // by slot
        std::vector<Place> places;     // by slot
    };
    static int SlotOf(char32_t codepoint);
    void RasteriseSlot(int rung, int slot);

    std::vector<Rung> rungs_;
    std::vector<std::uint8_t> coverage_;
    // slot x slot, font units, looked up on first use; kUnknownKerning until then
    mutable std::vector<std::int16_t> kerning_;
    static constexpr std::int16_t kUnknownKerning = INT16_MIN;
    std::vector<int> glyphIndex_;  // the font's glyph of each slot
    struct FontInfo;
    std::unique_ptr<FontInfo> info_;  // the font as read, kept for rasterising later
    bool kerns_ = false;
    float unitsToEm_ = 0.0f;
    int width_ = 0, height_ = 0;
    int rasterised_ = 0;
    Region changed_;
};

}  // namespace Engine
