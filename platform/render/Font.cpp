#include "platform/render/Font.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/render/ColorTags.h"
#include "platform/render/FontAtlas.h"
#include "platform/render/TextureCache.h"
#include "platform/render/Utf8.h"

namespace Engine {

extern const unsigned char kEmbeddedFont[];
extern const std::size_t kEmbeddedFontSize;

namespace {
constexpr float kTabSpaces = 4.0f;
// Larger than any interface text; beyond it a size is a mistake, not a title.
constexpr float kMaxPixelSize = 2048.0f;

bool UsableSize(float pixelSize) {
    return std::isfinite(pixelSize) && pixelSize > 0.0f && pixelSize <= kMaxPixelSize;
}
}  // namespace

struct Font::Impl {
    FontAtlas atlas;
    TextureCache<TextureId> texture;  // the atlas's pixels, made on the first draw
    // per-call scratch, kept to avoid allocating every frame
    std::vector<TextRun> runs;
    std::vector<float> lineWidths;

    TextureId EnsureTexture() {
        return texture.Get([this]() -> TextureId {
            return atlas.Ok() ? TextureStore::Create(atlas.ToImage()) : 0;
        });
    }

    // Walks the laid-out glyphs of runs at pixelSize: onGlyph(glyph, penX, line, color) for
    // each letter, onLineEnd(line, width) after each line. Widths include kerning.
    template <class GlyphFn, class LineFn>
    void Layout(float pixelSize, GlyphFn&& onGlyph, LineFn&& onLineEnd) const {
        const int rung = atlas.PickRung(pixelSize);
        const float scale = pixelSize / atlas.RungSize(rung);
        const GlyphBox& space = atlas.Glyph(rung, U' ');
        float pen = 0.0f;
        int line = 0;
        char32_t prev = 0;
        for (const TextRun& run : runs) {
            for (std::size_t i = 0; i < run.text.size();) {
                const char32_t cp = DecodeUtf8(run.text, i);
                if (cp == U'\n') {
                    onLineEnd(line, pen);
                    ++line;
                    pen = 0.0f;
                    prev = 0;
                    continue;
                }
                if (cp == U'\t') {
                    pen += space.advance * scale * kTabSpaces;
                    prev = 0;
                    continue;
                }
                if (cp < 32 || (cp >= 0x7F && cp < 0xA0)) continue;  // control bytes
                if (prev) pen += atlas.Kerning(prev, cp) * pixelSize;
                const GlyphBox& g = atlas.Glyph(rung, cp);
                if (!g.empty) onGlyph(g, scale, pen, line, run.color);
                pen += g.advance * scale;
                prev = cp;
            }
        }
        onLineEnd(line, pen);
    }

    Vec2 Measure(std::string_view text, float pixelSize) {
        ParseColorTags(text, Color::White(), runs);
        float widest = 0.0f;
        int lines = 0;
        Layout(
            pixelSize, [](const GlyphBox&, float, float, int, Color) {},
            [&](int, float width) {
                widest = std::max(widest, width);
                ++lines;
            });
        return {widest, static_cast<float>(lines) * LineHeight(pixelSize)};
    }

    float LineHeight(float pixelSize) const {
        return (atlas.ascent + atlas.descent + atlas.lineGap) * pixelSize;
    }
};

Font& Font::Default() {
    static Font font;
    return font;
}

Font::Font() : impl_(std::make_unique<Impl>()) {
    impl_->atlas.Build(kEmbeddedFont, kEmbeddedFontSize);
}

Font::~Font() = default;

float Font::LineHeight(float pixelSize) const {
    return UsableSize(pixelSize) ? impl_->LineHeight(pixelSize) : 0.0f;
}

float Font::Ascent(float pixelSize) const {
    return UsableSize(pixelSize) ? impl_->atlas.ascent * pixelSize : 0.0f;
}

TextureId Font::Texture() const {
    return impl_->EnsureTexture();
}

Vec2 Font::Measure(std::string_view text, float pixelSize) const {
    if (!impl_->atlas.Ok() || !UsableSize(pixelSize)) return {0.0f, 0.0f};
    return impl_->Measure(text, pixelSize);
}

Vec2 Font::Draw(DrawList& out, std::string_view text, Vec2 pos, float pixelSize, Color color,
                TextAlign align) const {
    Impl& im = *impl_;
    if (!UsableSize(pixelSize)) {
        // Once: the same label asks again every frame.
        static bool warned = false;
        if (!warned)
            Log::Warning("render: text size " + std::to_string(pixelSize) +
                         " is not drawable; such text is skipped");
        warned = true;
        return {0.0f, 0.0f};
    }
    if (!im.atlas.Ok() || !std::isfinite(pos.x) || !std::isfinite(pos.y)) return {0.0f, 0.0f};
    const TextureId texture = im.EnsureTexture();

    // First pass: line widths for the alignment.
    ParseColorTags(text, color, im.runs);
    im.lineWidths.clear();
    im.Layout(
        pixelSize, [](const GlyphBox&, float, float, int, Color) {},
        [&](int, float width) { im.lineWidths.push_back(width); });
    float widest = 0.0f;
    for (float w : im.lineWidths) widest = std::max(widest, w);

    // Second pass: quads. Line starts and baselines sit on whole pixels, which keeps small text
    // from smearing across two rows.
    const float lineHeight = im.LineHeight(pixelSize);
    const float ascent = im.atlas.ascent * pixelSize;
    const auto lineStart = [&](int line) {
        const float w = im.lineWidths[static_cast<std::size_t>(line)];
        const float x = align == TextAlign::Left     ? pos.x
                        : align == TextAlign::Center ? pos.x - w * 0.5f
                                                     : pos.x - w;
        return std::round(x);
    };
    im.Layout(
        pixelSize,
        [&](const GlyphBox& g, float scale, float pen, int line, Color c) {
            if (c.a <= 0.0f) return;
            const float x = lineStart(line) + pen;
            const float baseline =
                std::round(pos.y + ascent + static_cast<float>(line) * lineHeight);
            const Rect r{x + g.x0 * scale, baseline + g.y0 * scale, (g.x1 - g.x0) * scale,
                         (g.y1 - g.y0) * scale};
            out.AddRect(texture, r, {g.u0, g.v0}, {g.u1, g.v1}, c);
        },
        [](int, float) {});
    return {widest, static_cast<float>(im.lineWidths.size()) * lineHeight};
}

std::string Font::StripTags(std::string_view text) {
    std::vector<TextRun> runs;
    ParseColorTags(text, Color::White(), runs);
    std::string plain;
    for (const TextRun& r : runs) plain += r.text;
    return plain;
}

}  // namespace Engine
