/*
 * Measures and draws strings with the shared default font, then checks the returned sizes and the
 * vertices left in a draw list. Drawn letters arrive as quads of four vertices, in text order, so
 * a letter's colour or place is read at four times its index. Expected positions come from the
 * font's own measures, which ties drawing to measuring. The final test empties the global texture
 * store and needs the same shared font to recover from that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/render/DrawList.h"
#include "platform/render/Font.h"
#include "platform/render/Texture.h"

namespace Engine {
namespace {

// Starts inside out, so the first vertex sets both ends of each axis; with no vertices the minimum
// stays above the maximum.
struct Bounds {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
};

// Covers the quads from `firstQuad` to the end of the list, four vertices each: `firstQuad` 4
// starts at vertex 16. There is no upper limit.
Bounds QuadBounds(const DrawList& list, std::size_t firstQuad = 0) {
    Bounds b;
    const auto& v = list.Vertices();
    for (std::size_t i = firstQuad * 4; i < v.size(); ++i) {
        b.minX = std::min(b.minX, v[i].x);
        b.maxX = std::max(b.maxX, v[i].x);
        b.minY = std::min(b.minY, v[i].y);
        b.maxY = std::max(b.maxY, v[i].y);
    }
    return b;
}

TEST(FontMeasure, TagsTakeNoSpaceButMalformedTagsDo) {
    const Font& font = Font::Default();
    const float plain = font.Measure("Purchased", 24).x;
    EXPECT_GT(plain, 24.0f * 3);
    EXPECT_FLOAT_EQ(font.Measure("<color=cyan>Purchased</color>", 24).x, plain);
    // An unknown colour name still makes a well-formed tag, so it takes no width. The unclosed tag
    // below counts as text and widens the line.
    EXPECT_FLOAT_EQ(font.Measure("<color=nosuch>Purchased</color>", 24).x, plain);
    EXPECT_GT(font.Measure("<color=cyan>Purchased", 24).x, plain);
}

TEST(FontMeasure, ScalesWithSizeAndCountsLines) {
    const Font& font = Font::Default();
    for (float px : {14.0f, 20.0f, 36.0f, 72.0f}) {
        // Dividing by the size gives the width in ems, which should barely change: the 0.02
        // allowed is about 1.4 pixels at size 72.
        const Vec2 one = font.Measure("Leaderboard", px);
        // Widths follow the size closely whichever baked size is used.
        EXPECT_NEAR(one.x / px, font.Measure("Leaderboard", 48).x / 48.0f, 0.02f) << px;
        EXPECT_FLOAT_EQ(one.y, font.LineHeight(px));
        const Vec2 three = font.Measure("Leaderboard\nsecond\nx", px);
        EXPECT_FLOAT_EQ(three.x, one.x);  // the widest line
        EXPECT_FLOAT_EQ(three.y, 3 * font.LineHeight(px));
    }
    EXPECT_EQ(font.Measure("", 20).x, 0.0f);
    EXPECT_EQ(font.Measure("abc", 0).x, 0.0f);
    // NaN fails every ordered comparison, so a guard written only as `px <= 0` would let it
    // through.
    EXPECT_EQ(font.Measure("abc", std::nanf("")).x, 0.0f);
}

TEST(FontDraw, OneQuadPerVisibleLetterInItsRunColour) {
    DrawList list;
    const Color outer{0.5f, 0.5f, 0.5f, 1.0f};
    const Vec2 size = Font::Default().Draw(list, "ab <color=red>cd</color>", {10, 10}, 20, outer);
    ASSERT_EQ(list.QuadCount(), 4u);  // the space draws nothing
    // Vertices 0, 4, 8 and 12 begin the quads of a, b, c and d. The outer grey is 0.5 * 255 =
    // 127.5, stored as 128.
    const auto& v = list.Vertices();
    EXPECT_EQ(v[0].r, 128);
    EXPECT_EQ(v[4].g, 128);
    EXPECT_EQ(v[8].r, 255);
    EXPECT_EQ(v[8].g, 0);
    EXPECT_EQ(v[12].r, 255);
    EXPECT_EQ(list.Batches().size(), 1u);  // one atlas texture
    EXPECT_EQ(list.Batches()[0].texture, Font::Default().Texture());
    EXPECT_FLOAT_EQ(size.x, Font::Default().Measure("ab cd", 20).x);
}

TEST(FontDraw, AlignmentPlacesEachLine) {
    const Font& font = Font::Default();
    const float px = 30;
    struct AlignCase {
        TextAlign align;
        float expectLeftOfWide;   // where the wide line's ink starts, relative to x
        float expectRightOfWide;  // where it ends
    };
    // The text is anchored at x = 400, and the cases give offsets from there. Ink may stop a
    // little short of the measured advance, hence the 3 pixels of tolerance.
    const float wide = font.Measure("WWWW", px).x;
    const AlignCase cases[] = {{TextAlign::Left, 0, wide},
                               {TextAlign::Center, -wide / 2, wide / 2},
                               {TextAlign::Right, -wide, 0}};
    for (const AlignCase& c : cases) {
        DrawList list;
        font.Draw(list, "WWWW\nii", {400, 50}, px, Color::White(), c.align);
        ASSERT_EQ(list.QuadCount(), 6u);
        // The wide line is drawn again alone because the bounds helper cannot stop before the
        // second line's quads.
        DrawList wideOnly;
        font.Draw(wideOnly, "WWWW", {400, 50}, px, Color::White(), c.align);
        const Bounds b = QuadBounds(wideOnly);
        EXPECT_NEAR(b.minX - 400, c.expectLeftOfWide, 3.0f) << int(c.align);
        EXPECT_NEAR(b.maxX - 400, c.expectRightOfWide, 3.0f) << int(c.align);
        // The short second line sits one line below, aligned the same way.
        const Bounds second = QuadBounds(list, 4);
        EXPECT_GT(second.minY, 50 + font.LineHeight(px) * 0.9f);
        const float centre = (second.minX + second.maxX) / 2;
        // Picks the point of the short line that its alignment pins to the anchor: its middle,
        // right edge or left edge. Each should land near 400.
        const float expectedEdge = c.align == TextAlign::Center  ? centre
                                   : c.align == TextAlign::Right ? second.maxX
                                                                 : second.minX;
        EXPECT_NEAR(expectedEdge, 400, 4.0f) << int(c.align);
    }
}

TEST(FontDraw, CapitalsAreTheFontsHeightAtEverySize) {
    // A cap height that drifts from size to size means glyphs are drawn from the wrong bake
    // or at its scale rather than the asked one.
    const Font& font = Font::Default();
    const auto capHeight = [&](float px) {
        DrawList list;
        font.Draw(list, "H", {0, 0}, px, Color::White());
        EXPECT_EQ(list.QuadCount(), 1u);
        const Bounds b = QuadBounds(list);
        EXPECT_LT(b.maxY, font.Ascent(px) + 2) << "the baseline is Ascent below the top";
        return b.maxY - b.minY;
    };
    // The reference is taken at a large size, where an error of one pixel shifts the ratio by only
    // 0.005.
    const float perPixel = capHeight(200) / 200;
    EXPECT_GT(perPixel, 0.6f);
    EXPECT_LT(perPixel, 0.85f);
    for (float px : {14.0f, 17.0f, 24.0f, 33.0f, 40.0f, 72.0f, 120.0f})
        EXPECT_NEAR(capHeight(px), perPixel * px, 2.5f) << px;
}

TEST(FontDraw, HostileTextIsDrawnWithoutFault) {
    DrawList list;
    // Mixes bytes that UTF-8 does not allow, a tag with a bad hex colour, a lead byte with no
    // continuation and a three-byte sequence cut off at the end of the string. The decoder must
    // step past each without reading beyond the end.
    const std::string bad = std::string("\xff\xfe<color=#zz>\xc3") + "\t\r" + "\xe2\x82";
    Font::Default().Draw(list, bad, {0, 0}, 18, Color::White());
    Font::Default().Draw(list, "caf\xc3\xa9 \xe2\x80\xa6 \xf0\x9f\x98\x80", {0, 0}, 18,
                         Color::White());
    Font::Default().Draw(list, "x", {0, 0}, -3, Color::White());
    Font::Default().Draw(list, "x", {0, 0}, 1e9f, Color::White());
    EXPECT_GT(list.QuadCount(), 5u);
}

TEST(FontDraw, AtlasComesBackAfterTheStoreIsReset) {
    const TextureId before = Font::Default().Texture();
    ASSERT_NE(TextureStore::Get(before), nullptr);
    // The order matters: another texture is created before the font is asked for its own, so the
    // old id may already name a 2 by 2 image. A font that only checked whether its id exists would
    // then return the wrong texture; the width check tells the two apart.
    TextureStore::Reset();
    const TextureId other = TextureStore::Create(Image(2, 2));  // may take the old id
    const TextureId after = Font::Default().Texture();
    EXPECT_NE(after, other);
    ASSERT_NE(TextureStore::Get(after), nullptr);
    EXPECT_GT(TextureStore::Get(after)->image.width, 256);
}

}  // namespace
}  // namespace Engine
