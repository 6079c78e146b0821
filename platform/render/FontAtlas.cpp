#include "platform/render/FontAtlas.h"

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/log/Log.h"

namespace Engine {
namespace {

// Em sizes in pixels, about 1.4 apart: any size from 14 px up is drawn from a rung at most
// that much larger, and sizes past the top rung are enlarged, which stays smooth for titles.
struct RungPlan {
    float pixelSize;
    int oversample;  // small rungs are baked finer so glyphs can sit between pixels
};
constexpr std::array<RungPlan, 7> kRungs{
    {{16, 2}, {22, 2}, {30, 2}, {42, 1}, {58, 1}, {80, 1}, {112, 1}}};
constexpr int kPadding = 2;  // texels between glyphs, so filtering never picks up a neighbour

constexpr char32_t kAsciiFirst = 32, kAsciiLast = 126;
constexpr char32_t kLatin1First = 160, kLatin1Last = 255;
constexpr int kLatin1Base = static_cast<int>(kAsciiLast - kAsciiFirst + 1);
constexpr int kExtrasBase = kLatin1Base + static_cast<int>(kLatin1Last - kLatin1First + 1);
// Punctuation and symbols an interface reaches for, sorted for the lookup.
constexpr std::array<char32_t, 16> kExtras{{0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                            0x2026, 0x20AC, 0x2190, 0x2191, 0x2192, 0x2193, 0x2605,
                                            0x2713, 0x2715}};
constexpr int kSlotCount = kExtrasBase + static_cast<int>(kExtras.size());

bool TryPack(const unsigned char* ttf, int w, int h, std::vector<std::uint8_t>& pixels,
             std::vector<std::vector<stbtt_packedchar>>& chars) {
    pixels.assign(static_cast<std::size_t>(w) * h, 0);
    stbtt_pack_context pc;
    if (!stbtt_PackBegin(&pc, pixels.data(), w, h, 0, kPadding, nullptr)) return false;
    std::vector<int> extras(kExtras.begin(), kExtras.end());
    bool ok = true;
    chars.assign(kRungs.size(), std::vector<stbtt_packedchar>(kSlotCount));
    for (std::size_t r = 0; r < kRungs.size() && ok; ++r) {
        stbtt_PackSetOversampling(&pc, kRungs[r].oversample, kRungs[r].oversample);
        const float size = STBTT_POINT_SIZE(kRungs[r].pixelSize);
        stbtt_pack_range ranges[3] = {};
        ranges[0].font_size = size;
        ranges[0].first_unicode_codepoint_in_range = static_cast<int>(kAsciiFirst);
        ranges[0].num_chars = kLatin1Base;
        ranges[0].chardata_for_range = chars[r].data();
        ranges[1].font_size = size;
        ranges[1].first_unicode_codepoint_in_range = static_cast<int>(kLatin1First);
        ranges[1].num_chars = kExtrasBase - kLatin1Base;
        ranges[1].chardata_for_range = chars[r].data() + kLatin1Base;
        ranges[2].font_size = size;
        ranges[2].array_of_unicode_codepoints = extras.data();
        ranges[2].num_chars = static_cast<int>(extras.size());
        ranges[2].chardata_for_range = chars[r].data() + kExtrasBase;
        ok = stbtt_PackFontRanges(&pc, ttf, 0, ranges, 3) != 0;
    }
    stbtt_PackEnd(&pc);
    return ok;
}

}  // namespace

const std::vector<char32_t>& FontAtlas::Charset() {
    static const std::vector<char32_t> set = [] {
        std::vector<char32_t> s;
        for (char32_t c = kAsciiFirst; c <= kAsciiLast; ++c) s.push_back(c);
        for (char32_t c = kLatin1First; c <= kLatin1Last; ++c) s.push_back(c);
        s.insert(s.end(), kExtras.begin(), kExtras.end());
        return s;
    }();
    return set;
}

int FontAtlas::SlotOf(char32_t cp) {
    if (cp >= kAsciiFirst && cp <= kAsciiLast) return static_cast<int>(cp - kAsciiFirst);
    if (cp >= kLatin1First && cp <= kLatin1Last)
        return kLatin1Base + static_cast<int>(cp - kLatin1First);
    auto it = std::lower_bound(kExtras.begin(), kExtras.end(), cp);
    if (it != kExtras.end() && *it == cp)
        return kExtrasBase + static_cast<int>(it - kExtras.begin());
    return -1;
}

bool FontAtlas::Build(const unsigned char* ttf, std::size_t size) {
    rungs_.clear();
    stbtt_fontinfo info;
    const int offset = size > 12 ? stbtt_GetFontOffsetForIndex(ttf, 0) : -1;
    if (offset < 0 || !stbtt_InitFont(&info, ttf, offset)) {
        Log::Error("render: the embedded font could not be read; text will not be drawn");
        return false;
    }

    // Grow the atlas until every rung fits: 1024 x 1024 first, at most 4096 x 4096.
    std::vector<std::vector<stbtt_packedchar>> chars;
    int w = 1024, h = 1024;
    while (!TryPack(ttf, w, h, coverage_, chars)) {
        if (w >= 4096 && h >= 4096) {
            Log::Error("render: the glyph atlas does not fit in 4096x4096; text will not be drawn");
            coverage_.clear();
            return false;
        }
        (h < w ? h : w) *= 2;
    }
    width_ = w;
    height_ = h;

    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &asc, &desc, &gap);
    unitsToEm_ = stbtt_ScaleForMappingEmToPixels(&info, 1.0f);
    ascent = static_cast<float>(asc) * unitsToEm_;
    descent = static_cast<float>(-desc) * unitsToEm_;
    lineGap = static_cast<float>(gap) * unitsToEm_;

    const auto& set = Charset();
    std::vector<int> glyphIndex(set.size());
    for (std::size_t i = 0; i < set.size(); ++i)
        glyphIndex[i] = stbtt_FindGlyphIndex(&info, static_cast<int>(set[i]));

    const float invW = 1.0f / static_cast<float>(w), invH = 1.0f / static_cast<float>(h);
    for (std::size_t r = 0; r < kRungs.size(); ++r) {
        Rung rung;
        rung.pixelSize = kRungs[r].pixelSize;
        rung.glyphs.resize(kSlotCount);
        for (int s = 0; s < kSlotCount; ++s) {
            const stbtt_packedchar& pc = chars[r][static_cast<std::size_t>(s)];
            GlyphBox& g = rung.glyphs[static_cast<std::size_t>(s)];
            g.x0 = pc.xoff;
            g.y0 = pc.yoff;
            g.x1 = pc.xoff2;
            g.y1 = pc.yoff2;
            g.u0 = pc.x0 * invW;
            g.v0 = pc.y0 * invH;
            g.u1 = pc.x1 * invW;
            g.v1 = pc.y1 * invH;
            g.advance = pc.xadvance;
            // The packer leaves oversampling room even around a space; it has no ink.
            g.empty = pc.x1 <= pc.x0 || pc.y1 <= pc.y0 ||
                      stbtt_IsGlyphEmpty(&info, glyphIndex[static_cast<std::size_t>(s)]);
        }
        rungs_.push_back(std::move(rung));
    }

    // Pair kerning for every baked pair, looked up once here rather than per drawn letter.
    kerning_.assign(set.size() * set.size(), 0);
    if (info.kern || info.gpos) {
        for (std::size_t a = 0; a < set.size(); ++a)
            for (std::size_t b = 0; b < set.size(); ++b)
                kerning_[a * set.size() + b] = static_cast<std::int16_t>(
                    stbtt_GetGlyphKernAdvance(&info, glyphIndex[a], glyphIndex[b]));
    }
    return true;
}

int FontAtlas::PickRung(float pixelSize) const {
    for (std::size_t r = 0; r < rungs_.size(); ++r)
        if (rungs_[r].pixelSize >= pixelSize * 0.95f) return static_cast<int>(r);
    return static_cast<int>(rungs_.size()) - 1;
}

const GlyphBox& FontAtlas::Glyph(int rung, char32_t cp) const {
    int slot = SlotOf(cp);
    if (slot < 0) slot = SlotOf(U'?');
    return rungs_[static_cast<std::size_t>(rung)].glyphs[static_cast<std::size_t>(slot)];
}

float FontAtlas::Kerning(char32_t left, char32_t right) const {
    const int a = SlotOf(left), b = SlotOf(right);
    if (a < 0 || b < 0 || kerning_.empty()) return 0.0f;
    return static_cast<float>(
               kerning_[static_cast<std::size_t>(a) * kSlotCount + static_cast<std::size_t>(b)]) *
           unitsToEm_;
}

Image FontAtlas::ToImage() const {
    Image img(width_, height_);
    for (std::size_t i = 0; i < coverage_.size(); ++i) {
        std::uint8_t* px = &img.rgba[i * 4];
        px[0] = px[1] = px[2] = 255;
        px[3] = coverage_[i];
    }
    return img;
}

}  // namespace Engine
