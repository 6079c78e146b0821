#pragma once
// Glyphs for the code points the embedded font lacks (a player's name in any script), asked of
// a list of sources in order on first use and kept in a texture of their own. A code point no
// source has draws as a box, so the player sees that something is there; the first such one
// of a run is logged.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/FontAtlas.h"
#include "platform/render/GlyphSource.h"
#include "platform/render/Image.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureCache.h"

namespace Engine {

class FallbackGlyphs {
  public:
    // A glyph as the atlas gives one (in the size's pixels, coordinates in Texture()), and
    // whether it is drawn in its own colours.
    struct Entry {
        GlyphBox box;
        bool colour = false;
        bool missing = false;  // no source had it: box is the box
    };

    explicit FallbackGlyphs(std::vector<std::unique_ptr<GlyphSource>> sources);

    // The glyph for codepoint at pixelSize, drawn now if it was not yet.
    const Entry& Glyph(char32_t codepoint, float pixelSize);
    // The advance of codepoint in ems, as drawn at pixelSize.
    float AdvanceEm(char32_t codepoint, float pixelSize);
    // The texture of every glyph drawn so far (white, or colours, with alpha).
    TextureId Texture();

    int Width() const { return image_.width; }
    int Height() const { return image_.height; }
    const Image& Pixels() const { return image_; }
    std::size_t Count() const { return entries_.size(); }

    // The sources a program of this build uses: the system's fonts on the desktop, the page's
    // text drawing in the browser; embeddedTtf (the game's own font, read whole) first.
    static std::vector<std::unique_ptr<GlyphSource>> PlatformSources(const unsigned char* ttf,
                                                                     std::size_t size);

  private:
    bool Place(int w, int h, int& x, int& y);
    void Grow();
    Entry Make(char32_t codepoint, float pixelSize);
    void MakeBox(float pixelSize, GlyphBitmap& out) const;

    std::vector<std::unique_ptr<GlyphSource>> sources_;
    std::unordered_map<std::uint64_t, Entry> entries_;  // by code point and size
    Image image_;
    int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;  // the row being filled
    bool dirty_ = true;
    TextureCache<TextureId> texture_;
    bool warned_ = false;
    GlyphBitmap scratch_;
};

}  // namespace Engine
