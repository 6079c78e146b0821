/*
 * Draws glyphs on demand and packs them into one image, remembered by code point and size. Glyph
 * calls Make on a miss; Make tries the sources in order, falls back to MakeBox, and asks Place for
 * room. Place fills the image row by row and has Grow double its height as needed; when that is no
 * longer possible, Make empties everything and starts again. Texture uploads the image if it has
 * changed, so call it after Glyph for the glyphs about to be drawn.
 */
#include "platform/render/FallbackGlyphs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/log/Log.h"

namespace Engine {
namespace {

constexpr int kWidth = 1024;
constexpr int kFirstHeight = 256;
constexpr int kMaxHeight = 2048;
constexpr int kPadding = 1;  // texels between glyphs, so filtering never picks up a neighbour

std::uint64_t Key(char32_t cp, float pixelSize) {
    // Sizes are kept in quarter pixels: 16.0 and 16.1 both give 64 and share the glyph drawn
    // first, while 16.2 gives 65.
    const auto size = static_cast<std::uint32_t>(std::lround(std::max(pixelSize, 0.0f) * 4.0f));
    return (static_cast<std::uint64_t>(cp) << 32) | size;
}

std::string CodeName(char32_t cp) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
    return buf;
}

}  // namespace

FallbackGlyphs::FallbackGlyphs(std::vector<std::unique_ptr<GlyphSource>> sources)
    : sources_(std::move(sources)), image_(kWidth, kFirstHeight) {}

void FallbackGlyphs::MakeBox(float pixelSize, GlyphBitmap& out) const {
    // An outlined rectangle of a capital's height: something is there that no font here draws.
    const int w = std::max(3, static_cast<int>(std::lround(pixelSize * 0.5f)));
    const int h = std::max(4, static_cast<int>(std::lround(pixelSize * 0.72f)));
    // At size 20 the box is 10 by 14 with a stroke of 1. The minimum sizes keep the middle hollow
    // when the text is tiny.
    const int stroke = std::max(1, static_cast<int>(std::lround(pixelSize * 0.07f)));
    out.width = w;
    out.height = h;
    out.left = std::round(pixelSize * 0.08f);
    out.top = static_cast<float>(-h);
    out.advance = static_cast<float>(w) + pixelSize * 0.16f;
    out.colour = false;
    out.rgba.assign(static_cast<std::size_t>(w) * h * 4, 255);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool edge = x < stroke || y < stroke || x >= w - stroke || y >= h - stroke;
            out.rgba[(static_cast<std::size_t>(y) * w + x) * 4 + 3] = edge ? 255 : 0;
        }
}

void FallbackGlyphs::Grow() {
    Image bigger(image_.width, image_.height * 2);
    // The width never changes, so each row keeps its offset and one straight copy is enough.
    std::copy(image_.rgba.begin(), image_.rgba.end(), bigger.rgba.begin());
    image_ = std::move(bigger);
    for (auto& [key, e] : entries_) {
        // Texels stay where they were, but v is a share of the height: row 64 is 0.25 of 256 and
        // 0.125 of 512.
        e.box.v0 *= 0.5f;
        e.box.v1 *= 0.5f;
    }
}

bool FallbackGlyphs::Place(int w, int h, int& x, int& y) {
    const int pw = w + kPadding, ph = h + kPadding;
    // Turned away before the shelf moves, since no amount of growing would make room for such a
    // glyph.
    if (pw > image_.width || ph > kMaxHeight) return false;
    if (shelfX_ + pw > image_.width) {
        shelfY_ += shelfH_;
        shelfX_ = 0;
        shelfH_ = 0;
    }
    while (shelfY_ + ph > image_.height) {
        if (image_.height >= kMaxHeight) return false;
        Grow();
    }
    x = shelfX_;
    y = shelfY_;
    shelfX_ += pw;
    // The row is as high as its tallest glyph, so the next row starts below all of them.
    shelfH_ = std::max(shelfH_, ph);
    return true;
}

FallbackGlyphs::Entry FallbackGlyphs::Make(char32_t cp, float pixelSize) {
    Entry e;
    bool found = false;
    for (const auto& source : sources_) {
        // Each source starts from a blank bitmap, so nothing a failed one wrote reaches the next.
        scratch_ = GlyphBitmap{};
        if (source->Draw(cp, pixelSize, scratch_)) {
            found = true;
            break;
        }
    }
    if (!found) {
        if (!warned_)
            Log::Warning("render: no font here draws " + CodeName(cp) +
                         "; such characters show as a box");
        warned_ = true;
        e.missing = true;
        MakeBox(pixelSize, scratch_);
    }
    const GlyphBitmap& g = scratch_;
    e.colour = g.colour;
    e.box.advance = g.advance;
    // A bitmap with fewer bytes than its size calls for is treated as inkless too, as the row copy
    // below would read past its end.
    if (g.width <= 0 || g.height <= 0 ||
        g.rgba.size() < static_cast<std::size_t>(g.width) * g.height * 4)
        return e;  // inkless: advance only
    int x = 0, y = 0;
    if (!Place(g.width, g.height, x, y)) {
        // Full: start again. Glyphs already laid out are drawn again on their next use.
        Log::Info("render: the fallback glyph texture is full; it starts again");
        entries_.clear();
        image_ = Image(kWidth, kFirstHeight);
        shelfX_ = shelfY_ = shelfH_ = 0;
        // Failing on an empty image means the glyph is too large for any; its entry then has an
        // advance and no ink.
        if (!Place(g.width, g.height, x, y)) return e;
    }
    for (int row = 0; row < g.height; ++row)
        std::copy_n(&g.rgba[static_cast<std::size_t>(row) * g.width * 4], g.width * 4,
                    image_.At(x, y + row));
    dirty_ = true;
    // Taken only after Place, which may have changed the image's height. Grow corrects the stored
    // entries, and this one is not among them yet.
    const float invW = 1.0f / static_cast<float>(image_.width);
    const float invH = 1.0f / static_cast<float>(image_.height);
    e.box.x0 = g.left;
    e.box.y0 = g.top;
    e.box.x1 = g.left + static_cast<float>(g.width);
    e.box.y1 = g.top + static_cast<float>(g.height);
    e.box.u0 = static_cast<float>(x) * invW;
    e.box.v0 = static_cast<float>(y) * invH;
    e.box.u1 = static_cast<float>(x + g.width) * invW;
    e.box.v1 = static_cast<float>(y + g.height) * invH;
    e.box.empty = false;
    return e;
}

const FallbackGlyphs::Entry& FallbackGlyphs::Glyph(char32_t cp, float pixelSize) {
    const std::uint64_t key = Key(cp, pixelSize);
    auto it = entries_.find(key);
    if (it != entries_.end()) return it->second;
    // Make may clear entries_, which ends references returned earlier, so finish with one glyph
    // before asking for the next.
    Entry e = Make(cp, pixelSize);
    return entries_.insert_or_assign(key, e).first->second;
}

float FallbackGlyphs::AdvanceEm(char32_t cp, float pixelSize) {
    if (pixelSize <= 0.0f) return 0.0f;
    return Glyph(cp, pixelSize).box.advance / pixelSize;
}

TextureId FallbackGlyphs::Texture() {
    bool created = false;
    const TextureId id = texture_.Get([&] {
        created = true;
        return TextureStore::Create(image_);
    });
    // A texture created just now already holds the current pixels, so only an older one needs them
    // replaced.
    if (dirty_ && !created) TextureStore::Replace(id, image_);
    dirty_ = false;
    return id;
}

}  // namespace Engine
