// Glyphs the embedded font lacks: found among the system's fonts (the setup installs fonts for
// CJK, Devanagari and emoji), drawn from the game's own font where it has more scripts than
// the atlas bakes, and a box, with one warning, where no font has one. Never a '?'.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/FallbackGlyphs.h"
#include "platform/render/Font.h"
#include "platform/render/SystemFonts.h"
#include "platform/render/Texture.h"

namespace Engine {

extern const unsigned char kEmbeddedFont[];
extern const std::size_t kEmbeddedFontSize;

namespace {

// The alpha of the glyph's pixels in the fallback texture: how many are inked, and at the box's
// edge and middle.
struct Coverage {
    int inked = 0, total = 0;
    int edge = 0, middle = 0;
};

Coverage CoverageOf(const FallbackGlyphs& fb, const GlyphBox& g) {
    Coverage c;
    const int x0 = static_cast<int>(g.u0 * static_cast<float>(fb.Width()) + 0.5f);
    const int x1 = static_cast<int>(g.u1 * static_cast<float>(fb.Width()) + 0.5f);
    const int y0 = static_cast<int>(g.v0 * static_cast<float>(fb.Height()) + 0.5f);
    const int y1 = static_cast<int>(g.v1 * static_cast<float>(fb.Height()) + 0.5f);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            ++c.total;
            if (fb.Pixels().At(x, y)[3] > 64) ++c.inked;
        }
    if (x1 > x0 && y1 > y0) {
        c.edge = fb.Pixels().At(x0, (y0 + y1) / 2)[3];
        c.middle = fb.Pixels().At((x0 + x1) / 2, (y0 + y1) / 2)[3];
    }
    return c;
}

class FallbackGlyphsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    void TearDown() override { Log::SetEcho(true); }
    static int Warnings(const std::string& start) {
        return static_cast<int>(
            std::count_if(Log::Lines().begin(), Log::Lines().end(), [&](const LogLine& l) {
                return l.level == LogLevel::Warning && l.text.rfind(start, 0) == 0;
            }));
    }
};

TEST_F(FallbackGlyphsTest, EveryScriptANameIsTypedInGetsInkFromSomeFont) {
    FallbackGlyphs fb(FallbackGlyphs::PlatformSources(kEmbeddedFont, kEmbeddedFontSize));
    struct Case {
        const char* name;
        char32_t cp;
    };
    const Case cases[] = {
        {"Chinese", 0x86C7},     // 蛇
        {"Japanese", 0x3078},    // へ
        {"Korean", 0xBC40},      // 뱀
        {"Arabic", 0x0633},      // س
        {"Hebrew", 0x05E9},      // ש
        {"Devanagari", 0x0928},  // न
        {"Cyrillic", 0x0416},    // Ж
        {"an emoji", 0x1F40D},   // 🐍
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FallbackGlyphs::Entry& e = fb.Glyph(c.cp, 30.0f);
        EXPECT_FALSE(e.missing);
        ASSERT_FALSE(e.box.empty);
        const Coverage cov = CoverageOf(fb, e.box);
        EXPECT_GT(cov.inked, cov.total / 10) << "ink, not a blank";
        EXPECT_GT(e.box.advance, 30.0f * 0.3f);
        EXPECT_LT(e.box.advance, 30.0f * 1.6f);
        EXPECT_LT(e.box.y0, 0.0f) << "above the baseline";
    }
    EXPECT_EQ(Warnings("render:"), 0);
}

TEST_F(FallbackGlyphsTest, TheSystemsFontsNameAFileForCjkAndPassOverColourOnlyFonts) {
    SystemFonts fonts;
    EXPECT_FALSE(fonts.FontFor(0x86C7).empty());
    GlyphBitmap bitmap;
    ASSERT_TRUE(fonts.Draw(0x86C7, 40.0f, bitmap));
    EXPECT_GT(bitmap.width, 20);
    EXPECT_GT(
        std::count_if(bitmap.rgba.begin(), bitmap.rgba.end(), [](std::uint8_t a) { return a; }), 0);
    // A private-use code point of the last plane: no installed font has it.
    EXPECT_TRUE(fonts.FontFor(0x10FFFD).empty());
}

TEST_F(FallbackGlyphsTest, ACodePointNoFontHasIsABoxAndOneWarning) {
    struct Case {
        const char* name;
        bool withSources;
        char32_t cp;
    };
    const Case cases[] = {
        {"no font here has it", true, 0x10FFFD},
        {"no fonts at all", false, 0x86C7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log::Clear();
        FallbackGlyphs fb(c.withSources
                              ? FallbackGlyphs::PlatformSources(kEmbeddedFont, kEmbeddedFontSize)
                              : std::vector<std::unique_ptr<GlyphSource>>{});
        const FallbackGlyphs::Entry& e = fb.Glyph(c.cp, 40.0f);
        EXPECT_TRUE(e.missing);
        ASSERT_FALSE(e.box.empty);
        const Coverage cov = CoverageOf(fb, e.box);
        EXPECT_EQ(cov.edge, 255) << "a drawn outline";
        EXPECT_EQ(cov.middle, 0) << "an empty middle";
        EXPECT_GT(e.box.y1 - e.box.y0, 40.0f * 0.5f) << "a capital's height";
        EXPECT_GT(e.box.advance, e.box.x1 - e.box.x0);
        fb.Glyph(c.cp + (c.withSources ? -1 : 1), 40.0f);  // a second one says nothing more
        fb.Glyph(c.cp, 22.0f);
        EXPECT_EQ(Warnings("render: no font here draws"), 1);
    }
}

TEST(FontFallback, ANameInAnyScriptDrawsItsOwnGlyphsNeverTheQuestionMark) {
    const Font& font = Font::Default();
    DrawList question;
    font.Draw(question, "?", {0, 0}, 30, Color::White());
    ASSERT_EQ(question.QuadCount(), 1u);
    const DrawVertex q = question.Vertices()[0];
    // 蛇 Ünïcødé 🐍
    const std::string name =
        "\xE8\x9B\x87 \xC3\x9Cn\xC3\xAF"
        "c\xC3\xB8"
        "d\xC3\xA9 \xF0\x9F\x90\x8D";
    DrawList list;
    font.Draw(list, name, {0, 0}, 30, Color::White());
    EXPECT_EQ(list.QuadCount(), 9u) << "every character inked but the two spaces";
    int fromFallback = 0;
    for (const DrawBatch& b : list.Batches())
        if (b.texture != font.Texture()) fromFallback += static_cast<int>(b.indexCount / 6);
    EXPECT_EQ(fromFallback, 2) << "the snake letter and the snake";
    for (std::size_t i = 0; i < list.Vertices().size(); i += 4) {
        const DrawVertex& v = list.Vertices()[i];
        EXPECT_FALSE(v.u == q.u && v.v == q.v) << "quad " << i / 4 << " is the question mark";
    }
    // The width makes room for a CJK letter and an emoji: about an em each.
    EXPECT_GT(font.Measure("\xE8\x9B\x87\xF0\x9F\x90\x8D", 1.0f).x, 1.6f);
}

}  // namespace
}  // namespace Engine
