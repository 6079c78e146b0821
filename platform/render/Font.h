#pragma once
// Text from a glyph atlas built from the embedded TrueType font. Understands the colour tag
// <color=NAME>…</color> (NAME is a colour word such as red or a #RRGGBB value).
#include <memory>
#include <string>
#include <string_view>

#include "platform/math/Vec.h"
#include "platform/render/DrawList.h"
#include "platform/render/TextLayout.h"

namespace Engine {

enum class TextAlign { Left, Center, Right };

class Font {
  public:
    static Font& Default();
    // Draws text whose first line's top edge is at pos.y; x is aligned by align.
    // Returns the size of the drawn block in pixels.
    Vec2 Draw(DrawList& out, std::string_view text, Vec2 pos, float pixelSize, Color color,
              TextAlign align = TextAlign::Left) const;
    Vec2 Measure(std::string_view text, float pixelSize) const;

    // Lays text out unless layout already holds it; true when it laid out again.
    bool Layout(std::string_view text, TextLayout& layout) const;
    // Draws a laid-out text as above. With a clip, only what falls inside it is drawn and
    // glyphs across its edges are cut, at a cost that follows what shows, not the text's
    // length. ignoreTags draws every run in color (outlines and shadows).
    Vec2 Draw(DrawList& out, const TextLayout& layout, Vec2 pos, float pixelSize, Color color,
              TextAlign align = TextAlign::Left, const Rect* clip = nullptr,
              bool ignoreTags = false) const;
    // The embedded font has a glyph of its own for the code point.
    bool HasGlyph(char32_t codepoint) const;
    // Text without its colour tags.
    static std::string StripTags(std::string_view text);

    // pixelSize is the em size in pixels, as in CSS; lines are LineHeight apart and a line's
    // baseline sits Ascent below its top edge.
    float LineHeight(float pixelSize) const;
    float Ascent(float pixelSize) const;
    // The atlas texture (white glyphs, coverage in alpha); made again if the store was reset.
    TextureId Texture() const;

    // Bakes the embedded font. Default() is the one the game draws with; the font keeps
    // scratch buffers, so draw from one thread.
    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
