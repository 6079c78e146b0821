/*
 * Turns single glyphs of a font file held in memory into white RGBA bitmaps with coverage in
 * alpha. The constructor takes over the bytes and records whether they parsed; Has and Draw refuse
 * everything when they did not. Draw asks Has first, so both agree on what can be drawn.
 */
#include "platform/render/FontFileGlyphs.h"

#include <stb_truetype.h>

#include <utility>

namespace Engine {

struct FontFileGlyphs::Impl {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
    bool ok = false;
    std::vector<unsigned char> coverage;  // scratch
};

FontFileGlyphs::FontFileGlyphs(std::vector<unsigned char> bytes, int index)
    : impl_(std::make_unique<Impl>()) {
    // Moved in before parsing, because info keeps a pointer into these bytes.
    impl_->bytes = std::move(bytes);
    if (impl_->bytes.size() < 12 || index < 0) return;
    const int offset = stbtt_GetFontOffsetForIndex(impl_->bytes.data(), index);
    impl_->ok = offset >= 0 && stbtt_InitFont(&impl_->info, impl_->bytes.data(), offset) != 0;
}

FontFileGlyphs::~FontFileGlyphs() = default;

bool FontFileGlyphs::Ok() const {
    return impl_->ok;
}

bool FontFileGlyphs::Has(char32_t cp) const {
    if (!impl_->ok) return false;
    const int glyph = stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(cp));
    if (glyph == 0) return false;
    // A space has no outline and is still the font's; an emoji of a bitmap font has none either
    // and is not something we can draw.
    const bool space = cp == 0x20 || cp == 0xA0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) ||
                       cp == 0x202F || cp == 0x205F || cp == 0x3000;
    return space || !stbtt_IsGlyphEmpty(&impl_->info, glyph);
}

bool FontFileGlyphs::Draw(char32_t cp, float pixelSize, GlyphBitmap& out) {
    // Written as a negated comparison so that NaN is refused too; out is untouched on this path.
    if (!Has(cp) || !(pixelSize > 0.0f)) return false;
    Impl& im = *impl_;
    const int glyph = stbtt_FindGlyphIndex(&im.info, static_cast<int>(cp));
    const float scale = stbtt_ScaleForMappingEmToPixels(&im.info, pixelSize);
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&im.info, glyph, &advance, &bearing);
    out = GlyphBitmap{};
    out.advance = static_cast<float>(advance) * scale;
    // A space succeeds with its advance and no pixels.
    if (stbtt_IsGlyphEmpty(&im.info, glyph)) return true;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&im.info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    // An oversized glyph likewise keeps only its advance, which bounds the memory used.
    if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return true;
    im.coverage.assign(static_cast<std::size_t>(w) * h, 0);
    stbtt_MakeGlyphBitmap(&im.info, im.coverage.data(), w, h, w, scale, scale, glyph);
    out.width = w;
    out.height = h;
    // Offsets from the pen on the baseline, y growing down, so top is negative for ink above it.
    out.left = static_cast<float>(x0);
    out.top = static_cast<float>(y0);
    out.rgba.assign(static_cast<std::size_t>(w) * h * 4, 255);
    for (std::size_t i = 0; i < im.coverage.size(); ++i) out.rgba[i * 4 + 3] = im.coverage[i];
    return true;
}

}  // namespace Engine
