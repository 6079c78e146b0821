// The glyph atlas rasterises each glyph when it is first drawn: every glyph then has the place,
// the measures and the pixels it would have had were the whole font baked at once, and the
// atlas's texture is brought up to date in the rectangle of the new glyphs alone.
#include <gtest/gtest.h>
#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>

#include <array>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Font.h"
#include "platform/render/FontAtlas.h"
#include "platform/render/Texture.h"

namespace Engine {

extern const unsigned char kEmbeddedFont[];
extern const std::size_t kEmbeddedFontSize;

namespace {

// The whole font baked at once by the packer, rung after rung, as the atlas once was.
struct WholeBake {
    std::vector<std::uint8_t> pixels;
    std::vector<std::vector<stbtt_packedchar>> chars;  // by rung, in charset order
};

WholeBake BakeWhole(int w, int h) {
    const std::array<std::pair<float, int>, 7> rungs{
        {{16, 2}, {22, 2}, {30, 2}, {42, 1}, {58, 1}, {80, 1}, {112, 1}}};
    std::vector<int> set;
    for (char32_t c : FontAtlas::Charset()) set.push_back(static_cast<int>(c));
    WholeBake bake;
    bake.pixels.assign(static_cast<std::size_t>(w) * h, 0);
    stbtt_pack_context pc;
    EXPECT_TRUE(stbtt_PackBegin(&pc, bake.pixels.data(), w, h, 0, 2, nullptr));
    for (const auto& [size, over] : rungs) {
        stbtt_PackSetOversampling(&pc, over, over);
        std::vector<stbtt_packedchar> chars(set.size());
        stbtt_pack_range range{};
        range.font_size = STBTT_POINT_SIZE(size);
        range.array_of_unicode_codepoints = set.data();
        range.num_chars = static_cast<int>(set.size());
        range.chardata_for_range = chars.data();
        EXPECT_TRUE(stbtt_PackFontRanges(&pc, kEmbeddedFont, 0, &range, 1));
        bake.chars.push_back(std::move(chars));
    }
    stbtt_PackEnd(&pc);
    return bake;
}

TEST(FontAtlas, GlyphsRasterisedOneByOneMatchTheWholeFontBakedAtOnce) {
    FontAtlas atlas;
    ASSERT_TRUE(atlas.Build(kEmbeddedFont, kEmbeddedFontSize));
    EXPECT_EQ(atlas.RasterisedCount(), 0);
    const WholeBake bake = BakeWhole(atlas.Width(), atlas.Height());
    const auto& set = FontAtlas::Charset();
    const float invW = 1.0f / static_cast<float>(atlas.Width());
    const float invH = 1.0f / static_cast<float>(atlas.Height());
    for (int r = 0; r < static_cast<int>(bake.chars.size()); ++r) {
        for (std::size_t i = 0; i < set.size(); ++i) {
            const stbtt_packedchar& pc = bake.chars[static_cast<std::size_t>(r)][i];
            const GlyphBox& g = atlas.Glyph(r, set[i]);
            ASSERT_EQ(g.x0, pc.xoff) << "rung " << r << " glyph " << i;
            ASSERT_EQ(g.y0, pc.yoff);
            ASSERT_EQ(g.x1, pc.xoff2);
            ASSERT_EQ(g.y1, pc.yoff2);
            ASSERT_EQ(g.advance, pc.xadvance);
            ASSERT_EQ(g.u0, pc.x0 * invW);
            ASSERT_EQ(g.v0, pc.y0 * invH);
            ASSERT_EQ(g.u1, pc.x1 * invW);
            ASSERT_EQ(g.v1, pc.y1 * invH);
        }
    }
    atlas.RasteriseAll();
    EXPECT_EQ(atlas.RasterisedCount(), static_cast<int>(bake.chars.size() * set.size()));
    const Image img = atlas.ToImage();
    std::size_t differ = 0;
    for (std::size_t i = 0; i < bake.pixels.size(); ++i)
        differ += img.rgba[i * 4 + 3] != bake.pixels[i] ? 1 : 0;
    EXPECT_EQ(differ, 0u);
}

TEST(FontAtlas, DrawingTextRasterisesItsGlyphsAndEditsOnlyTheirRectangle) {
    Font font;
    DrawList list;
    font.Draw(list, "Hi", {0, 0}, 30, Color::White());
    const TextureId id = font.Texture();
    const TextureInfo* info = TextureStore::Get(id);
    ASSERT_NE(info, nullptr);
    const std::uint32_t before = info->version;
    const std::size_t edits = info->edits.size();

    font.Draw(list, "Hi", {0, 40}, 30, Color::White());
    EXPECT_EQ(info->version, before) << "glyphs already there change nothing";

    font.Draw(list, "Hi there", {0, 80}, 30, Color::White());
    ASSERT_EQ(info->edits.size(), edits + 1) << "one edit for the new glyphs of one text";
    TextureEdit changed;
    ASSERT_TRUE(info->ChangedSince(before, changed));
    const int area = (changed.x1 - changed.x0) * (changed.y1 - changed.y0);
    EXPECT_GT(area, 0);
    EXPECT_LT(area, info->image.width * info->image.height / 4);
    // the new glyphs' ink is in the texture, where an atlas of the same font places them
    FontAtlas probe;
    ASSERT_TRUE(probe.Build(kEmbeddedFont, kEmbeddedFontSize));
    const GlyphBox& t = probe.Glyph(probe.PickRung(30), U't');
    int ink = 0;
    for (int y = static_cast<int>(t.v0 * info->image.height);
         y < static_cast<int>(t.v1 * info->image.height); ++y)
        for (int x = static_cast<int>(t.u0 * info->image.width);
             x < static_cast<int>(t.u1 * info->image.width); ++x)
            ink += info->image.At(x, y)[3] > 128 ? 1 : 0;
    EXPECT_GT(ink, 10);
}

}  // namespace
}  // namespace Engine
