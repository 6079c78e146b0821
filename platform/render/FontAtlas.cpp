/*
 * Bakes one font into a single coverage atlas at several em sizes, called rungs, and keeps the
 * measures needed to draw from it. Build packs a place for each glyph and works out its quad
 * without drawing any pixels; Rasterise later fills one place and widens the changed region, which
 * TakeChanged hands over and CopyTo turns into texture pixels. Slot numbers tie it together:
 * places, glyph boxes, glyph indices and the kerning table are all indexed by what SlotOf returns.
 * Build has to succeed before glyphs are asked for, and the font bytes must stay alive after it.
 */
#include "platform/render/FontAtlas.h"

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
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
// Slots run on from range to range: ASCII takes 0 to 94, Latin-1 95 to 190, and the extras start
// at 191.
constexpr int kLatin1Base = static_cast<int>(kAsciiLast - kAsciiFirst + 1);
constexpr int kExtrasBase = kLatin1Base + static_cast<int>(kLatin1Last - kLatin1First + 1);
// The letters the interface's languages add to Latin-1 (Turkish, French, Russian), then the
// punctuation and symbols an interface reaches for; sorted for the lookup.
constexpr char32_t kCyrillicFirst = 0x0410, kCyrillicLast = 0x044F;  // А..я
// The last letter, 0x0401, lies just below the Cyrillic run and 0x0451 just above it, so one
// closes this list and the other opens kSymbols; that keeps the joined table sorted.
constexpr char32_t kLetters[] = {0x011E, 0x011F, 0x0130, 0x0131, 0x0152,
                                 0x0153, 0x015E, 0x015F, 0x0178, 0x0401};
constexpr char32_t kSymbols[] = {0x0451, 0x2013, 0x2014, 0x2018, 0x2019, 0x201C,
                                 0x201D, 0x2022, 0x2026, 0x20AC, 0x2190, 0x2191,
                                 0x2192, 0x2193, 0x2605, 0x2713, 0x2715};
constexpr std::size_t kExtraCount =
    std::size(kLetters) + (kCyrillicLast - kCyrillicFirst + 1) + std::size(kSymbols);
constexpr std::array<char32_t, kExtraCount> kExtras = [] {
    std::array<char32_t, kExtraCount> out{};
    std::size_t n = 0;
    for (const char32_t c : kLetters) out[n++] = c;
    for (char32_t c = kCyrillicFirst; c <= kCyrillicLast; ++c) out[n++] = c;
    for (const char32_t c : kSymbols) out[n++] = c;
    return out;
}();
// SlotOf searches this table by halves, so an entry added out of order would make lookups miss;
// this stops the build instead.
static_assert(std::is_sorted(kExtras.begin(), kExtras.end()));
constexpr int kSlotCount = kExtrasBase + static_cast<int>(kExtras.size());

// The packer's rectangles of every rung, in slot order, the atlas being w x h; false when they
// do not all fit. Packing alone, rung after rung into one packer, puts every glyph where
// packing and rasterising them together would.
bool TryPack(const stbtt_fontinfo& info, int w, int h,
             std::vector<std::vector<stbrp_rect>>& rects) {
    // A null pixel pointer is fine here because only rectangles are worked out; RasteriseSlot
    // supplies the real buffer later.
    stbtt_pack_context pc;
    if (!stbtt_PackBegin(&pc, nullptr, w, h, 0, kPadding, nullptr)) return false;
    std::vector<int> extras(kExtras.begin(), kExtras.end());
    std::vector<stbtt_packedchar> chars(kSlotCount);
    bool ok = true;
    rects.assign(kRungs.size(), std::vector<stbrp_rect>(kSlotCount));
    for (std::size_t r = 0; r < kRungs.size() && ok; ++r) {
        // Oversampling is copied into the ranges when their rectangles are gathered, so it must be
        // set before that for each rung.
        stbtt_PackSetOversampling(&pc, kRungs[r].oversample, kRungs[r].oversample);
        // STBTT_POINT_SIZE negates the size, which tells stb_truetype to read it as an em size
        // rather than as the ascent-to-descent height.
        const float size = STBTT_POINT_SIZE(kRungs[r].pixelSize);
        stbtt_pack_range ranges[3] = {};
        ranges[0].font_size = size;
        ranges[0].first_unicode_codepoint_in_range = static_cast<int>(kAsciiFirst);
        ranges[0].num_chars = kLatin1Base;
        ranges[0].chardata_for_range = chars.data();
        ranges[1].font_size = size;
        ranges[1].first_unicode_codepoint_in_range = static_cast<int>(kLatin1First);
        ranges[1].num_chars = kExtrasBase - kLatin1Base;
        ranges[1].chardata_for_range = chars.data() + kLatin1Base;
        ranges[2].font_size = size;
        ranges[2].array_of_unicode_codepoints = extras.data();
        ranges[2].num_chars = static_cast<int>(extras.size());
        ranges[2].chardata_for_range = chars.data() + kExtrasBase;
        // Rectangles come out range by range, and the three ranges follow slot order, so
        // rects[r][s] belongs to slot s. The packer keeps that order when it returns.
        const int n = stbtt_PackFontRangesGatherRects(&pc, &info, ranges, 3, rects[r].data());
        stbtt_PackFontRangesPackRects(&pc, rects[r].data(), n);
        for (int i = 0; i < n; ++i) ok = ok && rects[r][static_cast<std::size_t>(i)].was_packed;
    }
    stbtt_PackEnd(&pc);
    return ok;
}

// How far the prefilter of an oversampled glyph shifts it, as the packer works it out.
float OversampleShift(int oversample) {
    // In rung pixels: a factor of 2 gives -1 / 4 = -0.25, and a factor of 1 gives no shift.
    return oversample
               ? static_cast<float>(-(oversample - 1)) / (2.0f * static_cast<float>(oversample))
               : 0.0f;
}

}  // namespace

// Built once and kept for the program's life. The order must mirror SlotOf, since Build and
// RasteriseSlot turn a slot back into its code point through this list.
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

// Gives -1 for a code point that was not baked. For example 'A' (65) is slot 33, 0xE9 is 95 + 73 =
// 168, and 0x20AC, entry 83 of the extras, is 274.
int FontAtlas::SlotOf(char32_t cp) {
    if (cp >= kAsciiFirst && cp <= kAsciiLast) return static_cast<int>(cp - kAsciiFirst);
    if (cp >= kLatin1First && cp <= kLatin1Last)
        return kLatin1Base + static_cast<int>(cp - kLatin1First);
    auto it = std::lower_bound(kExtras.begin(), kExtras.end(), cp);
    if (it != kExtras.end() && *it == cp)
        return kExtrasBase + static_cast<int>(it - kExtras.begin());
    return -1;
}

struct FontAtlas::FontInfo {
    stbtt_fontinfo info;
};

FontAtlas::FontAtlas() = default;
FontAtlas::~FontAtlas() = default;

// Clearing the rungs first makes Ok() false on every failing path, since they are filled only once
// reading and packing have worked. A second call starts over and drops all that was rasterised.
bool FontAtlas::Build(const unsigned char* ttf, std::size_t size) {
    rungs_.clear();
    rasterised_ = 0;
    changed_ = {};
    info_ = std::make_unique<FontInfo>();
    stbtt_fontinfo& info = info_->info;
    const int offset = size > 12 ? stbtt_GetFontOffsetForIndex(ttf, 0) : -1;
    if (offset < 0 || !stbtt_InitFont(&info, ttf, offset)) {
        Log::Error("render: the embedded font could not be read; text will not be drawn");
        info_.reset();
        return false;
    }

    // Grow the atlas until every rung fits: 1024 x 1024 first, at most 4096 x 4096.
    std::vector<std::vector<stbrp_rect>> rects;
    int w = 1024, h = 1024;
    // The smaller side doubles, the width first when both are equal: 1024x1024, 2048x1024,
    // 2048x2048, 4096x2048, 4096x4096. Each try packs from scratch.
    while (!TryPack(info, w, h, rects)) {
        if (w >= 4096 && h >= 4096) {
            Log::Error("render: the glyph atlas does not fit in 4096x4096; text will not be drawn");
            coverage_.clear();
            info_.reset();
            return false;
        }
        (h < w ? h : w) *= 2;
    }
    width_ = w;
    height_ = h;
    // Zero coverage is transparent, so padding and places not yet rasterised show nothing.
    coverage_.assign(static_cast<std::size_t>(w) * h, 0);

    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &asc, &desc, &gap);
    // One over the font's units per em. With 2048 units, an ascent of 1536 becomes 0.75 em; the
    // descent is stored negative in the font, hence the sign change below.
    unitsToEm_ = stbtt_ScaleForMappingEmToPixels(&info, 1.0f);
    ascent = static_cast<float>(asc) * unitsToEm_;
    descent = static_cast<float>(-desc) * unitsToEm_;
    lineGap = static_cast<float>(gap) * unitsToEm_;

    const auto& set = Charset();
    // A code point the font lacks gets index 0, the font's own missing-glyph shape, and still
    // keeps its slot.
    glyphIndex_.assign(set.size(), 0);
    for (std::size_t i = 0; i < set.size(); ++i)
        glyphIndex_[i] = stbtt_FindGlyphIndex(&info, static_cast<int>(set[i]));

    // Each glyph's measures, worked out as the packer's rasteriser works them out.
    const float invW = 1.0f / static_cast<float>(w), invH = 1.0f / static_cast<float>(h);
    for (std::size_t r = 0; r < kRungs.size(); ++r) {
        Rung rung;
        rung.pixelSize = kRungs[r].pixelSize;
        rung.oversample = kRungs[r].oversample;
        rung.glyphs.resize(kSlotCount);
        rung.places.resize(kSlotCount);
        const int over = rung.oversample;
        const float scale = stbtt_ScaleForMappingEmToPixels(&info, rung.pixelSize);
        const float recip = 1.0f / static_cast<float>(over), shift = OversampleShift(over);
        for (int s = 0; s < kSlotCount; ++s) {
            const stbrp_rect& pr = rects[r][static_cast<std::size_t>(s)];
            rung.places[static_cast<std::size_t>(s)] = {pr.x, pr.y, pr.w, pr.h, false};
            const int glyph = glyphIndex_[static_cast<std::size_t>(s)];
            // the place less its padding on the left and the top
            const int px = pr.x + kPadding, py = pr.y + kPadding;
            // The width and height still include the oversample - 1 extra texels that the
            // prefilter spreads into, which is why the quad's far edges come from pw and ph and
            // not from x1 and y1.
            const int pw = pr.w - kPadding, ph = pr.h - kPadding;
            int advance = 0, lsb = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            stbtt_GetGlyphHMetrics(&info, glyph, &advance, &lsb);
            // The box must be taken at the oversampled scale the packer used, or quad and texels
            // would disagree.
            stbtt_GetGlyphBitmapBox(&info, glyph, scale * static_cast<float>(over),
                                    scale * static_cast<float>(over), &x0, &y0, &x1, &y1);
            GlyphBox& g = rung.glyphs[static_cast<std::size_t>(s)];
            // Brings oversampled pixels back to rung pixels. With a factor of 2, x0 = 3 and pw =
            // 21, the quad runs from 1.5 - 0.25 = 1.25 to 12 - 0.25 = 11.75.
            g.x0 = static_cast<float>(x0) * recip + shift;
            g.y0 = static_cast<float>(y0) * recip + shift;
            g.x1 = static_cast<float>(x0 + pw) * recip + shift;
            g.y1 = static_cast<float>(y0 + ph) * recip + shift;
            g.u0 = static_cast<float>(px) * invW;
            g.v0 = static_cast<float>(py) * invH;
            g.u1 = static_cast<float>(px + pw) * invW;
            g.v1 = static_cast<float>(py + ph) * invH;
            // Uses the plain scale, as the pen moves in rung pixels whatever the oversampling.
            g.advance = scale * static_cast<float>(advance);
            // The packer leaves oversampling room even around a space; it has no ink.
            g.empty = pw <= 0 || ph <= 0 || stbtt_IsGlyphEmpty(&info, glyph);
        }
        rungs_.push_back(std::move(rung));
    }

    // Pair kerning is looked up once per pair, on its first use, rather than per drawn letter.
    kerns_ = info.kern || info.gpos;
    // One entry for each ordered pair of slots, 282 x 282. A font with neither table leaves this
    // empty, which Kerning takes as no kerning at all.
    kerning_.assign(kerns_ ? set.size() * set.size() : 0, kUnknownKerning);
    return true;
}

// Falls back to '?' just as Glyph does, so the place filled is the one that will be drawn. A rung
// out of range, such as the -1 PickRung gives for an empty atlas, returns false.
bool FontAtlas::Rasterise(int rung, char32_t cp) {
    int slot = SlotOf(cp);
    if (slot < 0) slot = SlotOf(U'?');
    if (rung < 0 || rung >= static_cast<int>(rungs_.size())) return false;
    if (rungs_[static_cast<std::size_t>(rung)].places[static_cast<std::size_t>(slot)].rasterised)
        return false;
    RasteriseSlot(rung, slot);
    return true;
}

void FontAtlas::RasteriseAll() {
    for (int r = 0; r < static_cast<int>(rungs_.size()); ++r)
        for (int s = 0; s < kSlotCount; ++s)
            if (!rungs_[static_cast<std::size_t>(r)].places[static_cast<std::size_t>(s)].rasterised)
                RasteriseSlot(r, s);
}

// Callers check the rasterised flag first; a repeat here would draw the glyph again and count it
// twice.
void FontAtlas::RasteriseSlot(int r, int slot) {
    Rung& rung = rungs_[static_cast<std::size_t>(r)];
    Place& place = rung.places[static_cast<std::size_t>(slot)];
    place.rasterised = true;
    ++rasterised_;
    // The packer's own rasteriser, given this one glyph and its place: the same pixels as
    // baking the whole range at once.
    stbtt_pack_context pc{};
    // The context is filled by hand with what rendering reads, since no packing happens. The
    // pointer is fetched on each call because Build reallocates the coverage.
    pc.pixels = coverage_.data();
    pc.width = width_;
    pc.height = height_;
    pc.stride_in_bytes = width_;
    pc.padding = kPadding;
    pc.h_oversample = pc.v_oversample = static_cast<unsigned int>(rung.oversample);
    stbtt_packedchar packed{};
    stbtt_pack_range range{};
    range.font_size = STBTT_POINT_SIZE(rung.pixelSize);
    range.first_unicode_codepoint_in_range =
        static_cast<int>(Charset()[static_cast<std::size_t>(slot)]);
    range.num_chars = 1;
    range.chardata_for_range = &packed;
    range.h_oversample = range.v_oversample = static_cast<unsigned char>(rung.oversample);
    stbrp_rect rect{};
    // The place goes in with its padding, which the renderer takes off itself.
    rect.x = place.x;
    rect.y = place.y;
    rect.w = place.w;
    rect.h = place.h;
    rect.was_packed = 1;
    stbtt_PackFontRangesRenderIntoRects(&pc, &info_->info, &range, 1, &rect);
    const Region here{place.x, place.y, place.x + place.w, place.y + place.h};
    if (changed_.Empty()) {
        changed_ = here;
    } else {
        // Keeps one bounding rectangle, so it may also span untouched pixels: x ranges [0, 20) and
        // [100, 130) become [0, 130).
        changed_.x0 = std::min(changed_.x0, here.x0);
        changed_.y0 = std::min(changed_.y0, here.y0);
        changed_.x1 = std::max(changed_.x1, here.x1);
        changed_.y1 = std::max(changed_.y1, here.y1);
    }
}

// Forgets the region as it returns it, so the caller has to copy these pixels now or fall back on
// ToImage.
FontAtlas::Region FontAtlas::TakeChanged() {
    const Region r = changed_;
    changed_ = {};
    return r;
}

int FontAtlas::PickRung(float pixelSize) const {
    // The 5% slack lets a rung be enlarged slightly: 16.5 px needs 15.675 and stays on the 16
    // rung, while 17 px needs 16.15 and moves to 22.
    for (std::size_t r = 0; r < rungs_.size(); ++r)
        if (rungs_[r].pixelSize >= pixelSize * 0.95f) return static_cast<int>(r);
    return static_cast<int>(rungs_.size()) - 1;
}

// The rung is not checked, so it must come from PickRung on a built atlas. The reference holds
// until the next Build.
const GlyphBox& FontAtlas::Glyph(int rung, char32_t cp) const {
    int slot = SlotOf(cp);
    if (slot < 0) slot = SlotOf(U'?');
    return rungs_[static_cast<std::size_t>(rung)].glyphs[static_cast<std::size_t>(slot)];
}

// An unbaked code point gets no kerning, with no fallback to '?'. Though const, a first lookup
// writes the cache, so calls must not run on two threads at once.
float FontAtlas::Kerning(char32_t left, char32_t right) const {
    const int a = SlotOf(left), b = SlotOf(right);
    if (a < 0 || b < 0 || kerning_.empty()) return 0.0f;
    std::int16_t& k =
        kerning_[static_cast<std::size_t>(a) * kSlotCount + static_cast<std::size_t>(b)];
    if (k == kUnknownKerning)
        k = static_cast<std::int16_t>(
            stbtt_GetGlyphKernAdvance(&info_->info, glyphIndex_[static_cast<std::size_t>(a)],
                                      glyphIndex_[static_cast<std::size_t>(b)]));
    return static_cast<float>(k) * unitsToEm_;
}

Image FontAtlas::ToImage() const {
    Image img(width_, height_);
    CopyTo(img, {0, 0, width_, height_});
    return img;
}

void FontAtlas::CopyTo(Image& img, const Region& r) const {
    // An image of another size is left untouched, with no error reported.
    if (img.width != width_ || img.height != height_) return;
    for (int y = std::max(r.y0, 0); y < std::min(r.y1, height_); ++y) {
        const std::uint8_t* from = &coverage_[static_cast<std::size_t>(y) * width_];
        for (int x = std::max(r.x0, 0); x < std::min(r.x1, width_); ++x) {
            std::uint8_t* px = img.At(x, y);
            // Colour stays white even where coverage is zero, so filtering at glyph edges blends
            // only alpha and brings in no dark fringe.
            px[0] = px[1] = px[2] = 255;
            px[3] = from[x];
        }
    }
}

}  // namespace Engine
