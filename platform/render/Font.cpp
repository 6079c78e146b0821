#include "platform/render/Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/render/ArabicJoining.h"
#include "platform/render/Bidi.h"
#include "platform/render/ColorTags.h"
#include "platform/render/FallbackGlyphs.h"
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
// Parsing with this outer colour marks the runs no tag coloured.
constexpr Color kUntagged{-1.0f, -1.0f, -1.0f, 1.0f};

bool UsableSize(float pixelSize) {
    return std::isfinite(pixelSize) && pixelSize > 0.0f && pixelSize <= kMaxPixelSize;
}

// Cuts a glyph's quad to the clip, its atlas coordinates with it, as a scissor would; false
// when nothing of it is left.
bool CutToClip(const Rect& clip, Rect& r, Vec2& uv0, Vec2& uv1) {
    const float left = std::max(r.x, clip.x), right = std::min(r.x + r.w, clip.x + clip.w);
    const float top = std::max(r.y, clip.y), bottom = std::min(r.y + r.h, clip.y + clip.h);
    if (right <= left || bottom <= top) return false;
    if (left == r.x && right == r.x + r.w && top == r.y && bottom == r.y + r.h) return true;
    const float du = (uv1.x - uv0.x) / r.w, dv = (uv1.y - uv0.y) / r.h;
    const Vec2 a{uv0.x + (left - r.x) * du, uv0.y + (top - r.y) * dv};
    const Vec2 b{uv0.x + (right - r.x) * du, uv0.y + (bottom - r.y) * dv};
    r = {left, top, right - left, bottom - top};
    uv0 = a;
    uv1 = b;
    return true;
}
}  // namespace

struct Font::Impl {
    FontAtlas atlas;
    stbtt_fontinfo info{};  // the embedded font, for asking which code points it has
    bool infoOk = false;
    // The atlas's code points that the font really has, sorted; any other is a fallback glyph.
    std::vector<char32_t> baked;
    // Made on the first code point the atlas lacks: most runs never need one.
    std::unique_ptr<FallbackGlyphs> fallback;

    std::array<bool, 256> bakedLatin{};  // the same for the first 256, looked up per letter
    bool Baked(char32_t cp) const {
        return cp < bakedLatin.size() ? bakedLatin[cp]
                                      : std::binary_search(baked.begin(), baked.end(), cp);
    }
    FallbackGlyphs& Fallback() {
        if (!fallback)
            fallback = std::make_unique<FallbackGlyphs>(
                FallbackGlyphs::PlatformSources(kEmbeddedFont, kEmbeddedFontSize));
        return *fallback;
    }
    TextureCache<TextureId> texture;  // the atlas's pixels, made on the first draw
    // per-call scratch, kept to avoid allocating every frame
    std::vector<TextRun> runs;
    TextLayout scratch;
    std::vector<char32_t> lineCodepoints;
    std::vector<float> advances;
    std::vector<char32_t> joined;
    std::vector<std::uint32_t> order;
    std::vector<std::uint8_t> rightToLeft;
    std::vector<TextLayout::Glyph> reordered;

    // Joins a line's Arabic letters and puts a line holding right-to-left letters in the order
    // it is drawn, pens from the left; gives the line's width, which joined forms change.
    float Reorder(TextLayout& out, TextLayout::Line& line, float width) {
        const std::size_t n = line.count;
        TextLayout::Glyph* g = out.glyphs_.data() + line.first;
        lineCodepoints.resize(n);
        advances.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            lineCodepoints[i] = g[i].codepoint == 0 ? U'\t' : g[i].codepoint;
            advances[i] = (i + 1 < n ? g[i + 1].penEm : width) - g[i].penEm;
        }
        joined.assign(lineCodepoints.begin(), lineCodepoints.end());
        JoinArabic(joined.data(), n);
        for (std::size_t i = 0; i < n; ++i) {
            if (joined[i] == lineCodepoints[i] || g[i].codepoint == 0) continue;
            g[i].codepoint = joined[i];  // 0: the alef a ligature took in
            width -= advances[i];
            advances[i] = joined[i] ? Fallback().AdvanceEm(joined[i], atlas.RungSize(0)) : 0.0f;
            width += advances[i];
        }
        if (!VisualOrder(lineCodepoints.data(), n, order, rightToLeft)) return width;
        reordered.assign(g, g + n);
        float pen = 0.0f;
        for (std::size_t k = 0; k < n; ++k) {
            const std::uint32_t i = order[k];
            TextLayout::Glyph glyph = reordered[i];
            glyph.penEm = pen;
            if (rightToLeft[i] && glyph.codepoint != 0) glyph.codepoint = MirrorOf(glyph.codepoint);
            g[k] = glyph;
            pen += advances[i];
        }
        line.reordered = true;
        return width;
    }

    TextureId EnsureTexture() {
        return texture.Get([this]() -> TextureId {
            return atlas.Ok() ? TextureStore::Create(atlas.ToImage()) : 0;
        });
    }

    // Glyphs rasterised since the texture was last brought up to date go into it, in the one
    // rectangle that holds them.
    void TakeNewGlyphs(TextureId id) {
        const FontAtlas::Region r = atlas.TakeChanged();
        if (r.Empty() || id == 0) return;
        TextureStore::EditRegion(id, r.x0, r.y0, r.x1, r.y1,
                                 [&](Image& img) { atlas.CopyTo(img, r); });
    }

    float LineHeightEm() const { return atlas.ascent + atlas.descent + atlas.lineGap; }

    // Widths include kerning. Advances are the same share of the em at every baked size, so
    // the first rung's serve for all.
    void Layout(std::string_view text, TextLayout& out) {
        out.text_.assign(text.data(), text.size());
        out.glyphs_.clear();
        out.lines_.clear();
        out.runs_.clear();
        out.widestEm_ = 0.0f;
        out.lineHeightEm_ = LineHeightEm();
        out.laidOut_ = true;
        ParseColorTags(out.text_, kUntagged, runs);
        const float rungSize = atlas.RungSize(0);
        const float spaceEm = atlas.Glyph(0, U' ').advance / rungSize;
        TextLayout::Line line;
        float pen = 0.0f;
        char32_t prev = 0;
        bool lineIsRtl = false;  // the line has a letter of a right-to-left script
        const auto endLine = [&](std::size_t endByte) {
            line.count = static_cast<std::uint32_t>(out.glyphs_.size()) - line.first;
            if (lineIsRtl) pen = Reorder(out, line, pen);
            lineIsRtl = false;
            line.endByte = static_cast<std::uint32_t>(endByte);
            line.widthEm = pen;
            out.widestEm_ = std::max(out.widestEm_, pen);
            out.lines_.push_back(line);
            line = {};
            line.first = static_cast<std::uint32_t>(out.glyphs_.size());
            pen = 0.0f;
            prev = 0;
        };
        for (const TextRun& run : runs) {
            const auto runIndex = static_cast<std::uint16_t>(
                std::min<std::size_t>(out.runs_.size(), std::numeric_limits<std::uint16_t>::max()));
            const bool tagged = run.color.r >= 0.0f;
            if (out.runs_.size() <= std::numeric_limits<std::uint16_t>::max())
                out.runs_.push_back({run.color, tagged});
            const std::size_t base = static_cast<std::size_t>(run.text.data() - out.text_.data());
            for (std::size_t i = 0; i < run.text.size();) {
                const std::size_t at = i;
                const char32_t cp = DecodeUtf8(run.text, i);
                if (cp == U'\n') {
                    endLine(base + at);
                    continue;
                }
                const auto byte = static_cast<std::uint32_t>(base + at);
                if (cp == U'\t') {
                    out.glyphs_.push_back({pen, 0, byte, runIndex});
                    pen += spaceEm * kTabSpaces;
                    prev = 0;
                    continue;
                }
                if (cp < 32 || (cp >= 0x7F && cp < 0xA0)) continue;  // control bytes
                if (!Baked(cp)) {
                    lineIsRtl = lineIsRtl || ClassOf(cp) == BidiClass::Right;
                    out.glyphs_.push_back({pen, cp, byte, runIndex});
                    pen += Fallback().AdvanceEm(cp, rungSize);
                    prev = 0;
                    continue;
                }
                if (prev) pen += atlas.Kerning(prev, cp);
                out.glyphs_.push_back({pen, cp, byte, runIndex});
                pen += atlas.Glyph(0, cp).advance / rungSize;
                prev = cp;
            }
        }
        endLine(out.text_.size());
    }
};

Font& Font::Default() {
    static Font font;
    return font;
}

Font::Font() : impl_(std::make_unique<Impl>()) {
    impl_->atlas.Build(kEmbeddedFont, kEmbeddedFontSize);
    const int offset = kEmbeddedFontSize > 12 ? stbtt_GetFontOffsetForIndex(kEmbeddedFont, 0) : -1;
    impl_->infoOk = offset >= 0 && stbtt_InitFont(&impl_->info, kEmbeddedFont, offset) != 0;
    for (char32_t cp : FontAtlas::Charset())
        if (HasGlyph(cp)) {
            impl_->baked.push_back(cp);
            if (cp < impl_->bakedLatin.size()) impl_->bakedLatin[cp] = true;
        }
    std::sort(impl_->baked.begin(), impl_->baked.end());
}

Font::~Font() = default;

float Font::LineHeight(float pixelSize) const {
    return UsableSize(pixelSize) ? impl_->LineHeightEm() * pixelSize : 0.0f;
}

float Font::Ascent(float pixelSize) const {
    return UsableSize(pixelSize) ? impl_->atlas.ascent * pixelSize : 0.0f;
}

TextureId Font::Texture() const {
    return impl_->EnsureTexture();
}

bool Font::Layout(std::string_view text, TextLayout& layout) const {
    if (layout.laidOut_ && layout.text_ == text) return false;
    if (!impl_->atlas.Ok()) {
        layout = TextLayout{};
        layout.text_.assign(text.data(), text.size());
        layout.laidOut_ = true;
        return true;
    }
    impl_->Layout(text, layout);
    return true;
}

Vec2 Font::Measure(std::string_view text, float pixelSize) const {
    if (!impl_->atlas.Ok() || !UsableSize(pixelSize)) return {0.0f, 0.0f};
    Layout(text, impl_->scratch);
    return impl_->scratch.SizeEm() * pixelSize;
}

Vec2 Font::Draw(DrawList& out, std::string_view text, Vec2 pos, float pixelSize, Color color,
                TextAlign align) const {
    if (!impl_->atlas.Ok()) return {0.0f, 0.0f};
    Layout(text, impl_->scratch);
    return Draw(out, impl_->scratch, pos, pixelSize, color, align);
}

Vec2 Font::Draw(DrawList& out, const TextLayout& layout, Vec2 pos, float pixelSize, Color color,
                TextAlign align, const Rect* clip, bool ignoreTags) const {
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
    if (!im.atlas.Ok() || !std::isfinite(pos.x) || !std::isfinite(pos.y) || layout.lines_.empty())
        return {0.0f, 0.0f};
    const TextureId texture = im.EnsureTexture();
    const Vec2 block = layout.SizeEm() * pixelSize;
    if (clip && (clip->w <= 0.0f || clip->h <= 0.0f)) return block;

    const int rung = im.atlas.PickRung(pixelSize);
    const float scale = pixelSize / im.atlas.RungSize(rung);
    const float lineHeight = im.LineHeightEm() * pixelSize;
    const float ascent = im.atlas.ascent * pixelSize;

    // Only the lines and, within a line, the glyphs the clip can show; a glyph's ink may reach
    // about an em beyond its pen on either side.
    std::size_t firstLine = 0, endLine = layout.lines_.size();
    if (clip) {
        const float top = (clip->y - pos.y) / lineHeight - 1.0f;
        const float bottom = (clip->y + clip->h - pos.y) / lineHeight + 1.0f;
        if (bottom < 0.0f || top >= static_cast<float>(endLine)) return block;
        firstLine = top > 0.0f ? static_cast<std::size_t>(top) : 0;
        endLine = std::min(endLine, static_cast<std::size_t>(bottom) + 1);
    }
    for (std::size_t li = firstLine; li < endLine; ++li) {
        const TextLayout::Line& line = layout.lines_[li];
        if (line.count == 0) continue;
        // Line starts and baselines sit on whole pixels, which keeps small text from smearing
        // across two rows.
        const float w = line.widthEm * pixelSize;
        const float x0 = std::round(align == TextAlign::Left     ? pos.x
                                    : align == TextAlign::Center ? pos.x - w * 0.5f
                                                                 : pos.x - w);
        const float baseline = std::round(pos.y + ascent + static_cast<float>(li) * lineHeight);
        const TextLayout::Glyph* begin = layout.glyphs_.data() + line.first;
        const TextLayout::Glyph* end = begin + line.count;
        float stopPen = std::numeric_limits<float>::infinity();
        if (clip) {
            const float fromEm = (clip->x - x0) / pixelSize - 1.0f;
            begin = std::lower_bound(begin, end, fromEm, [](const TextLayout::Glyph& g, float v) {
                return g.penEm < v;
            });
            stopPen = (clip->x + clip->w - x0) / pixelSize + 0.05f;
        }
        for (const TextLayout::Glyph* gl = begin; gl != end && gl->penEm <= stopPen; ++gl) {
            if (gl->codepoint == 0) continue;
            const bool baked = im.Baked(gl->codepoint);
            const FallbackGlyphs::Entry* other =
                baked ? nullptr : &im.Fallback().Glyph(gl->codepoint, im.atlas.RungSize(rung));
            const GlyphBox& g = other ? other->box : im.atlas.Glyph(rung, gl->codepoint);
            if (g.empty) continue;
            Color c = color;
            if (!ignoreTags && gl->run < layout.runs_.size()) {
                const TextLayout::Run& run = layout.runs_[gl->run];
                if (run.tagged) c = {run.color.r, run.color.g, run.color.b, run.color.a * color.a};
            }
            // An emoji keeps its own colours; outlines and shadows still draw its shape.
            if (other && other->colour && !ignoreTags) c = {1.0f, 1.0f, 1.0f, c.a};
            if (c.a <= 0.0f) continue;
            const float x = x0 + gl->penEm * pixelSize;
            Rect r{x + g.x0 * scale, baseline + g.y0 * scale, (g.x1 - g.x0) * scale,
                   (g.y1 - g.y0) * scale};
            Vec2 uv0{g.u0, g.v0}, uv1{g.u1, g.v1};
            if (clip && !CutToClip(*clip, r, uv0, uv1)) continue;
            if (other) {
                out.AddRect(im.Fallback().Texture(), r, uv0, uv1, c);
                continue;
            }
            im.atlas.Rasterise(rung, gl->codepoint);
            out.AddRect(texture, r, uv0, uv1, c);
        }
    }
    im.TakeNewGlyphs(texture);
    return block;
}

bool Font::HasGlyph(char32_t codepoint) const {
    return impl_->infoOk && stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(codepoint)) != 0;
}

std::string Font::StripTags(std::string_view text) {
    std::vector<TextRun> runs;
    ParseColorTags(text, Color::White(), runs);
    std::string plain;
    for (const TextRun& r : runs) plain += r.text;
    return plain;
}

}  // namespace Engine
