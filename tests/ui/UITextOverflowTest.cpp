// Labels given text wider than their rectangle: running on, cut at the sides, or shrunk and
// then cut; a 100 kB name draws only what can show; carets and composing underlines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/render/Font.h"
#include "platform/ui/UIText.h"
#include "tests/ui/UITestScene.h"

namespace Engine::Testing {
namespace {

// The bounds start inverted, minimum above maximum, so the first vertex seen sets them. With no
// font quads they stay that way and quads is 0.
struct Ink {
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    std::size_t quads = 0;
};

// The extent of the quads drawn with the font's atlas (carets and images left out).
Ink FontInk(const DrawList& list) {
    Ink ink;
    const TextureId font = Font::Default().Texture();
    for (const DrawBatch& b : list.Batches()) {
        if (b.texture != font) continue;
        // A batch is a range of indices, so each vertex is reached through the index list. Corners
        // shared by two triangles are visited twice, which leaves a minimum or maximum unchanged.
        for (std::uint32_t i = b.firstIndex; i < b.firstIndex + b.indexCount; ++i) {
            const DrawVertex& v = list.Vertices()[static_cast<std::size_t>(list.Indices()[i])];
            ink.minX = std::min(ink.minX, v.x);
            ink.maxX = std::max(ink.maxX, v.x);
            ink.minY = std::min(ink.minY, v.y);
            ink.maxY = std::max(ink.maxY, v.y);
        }
        // A quad is two triangles, hence six indices.
        ink.quads += b.indexCount / 6;
    }
    return ink;
}

// The trailing underscore keeps the fixture's name apart from the TextOverflow enum that its own
// members use.
class TextOverflow_ : public UIScene {
  protected:
    // Each label sits at the canvas centre, so a 300 by 60 one spans x 490 to 790 and y 330 to 390
    // on the screen. A second label lands on top of the first, and both are drawn while both are
    // active.
    UIText* Label(const std::string& text, Vec2 size, TextOverflow overflow) {
        UIText* t = Box("Label", {0, 0}, size)->gameObject().AddComponent<UIText>();
        t->text = text;
        t->fontSize = 30.0f;
        t->align = TextAlign::Center;
        t->verticalAlign = VerticalAlign::Middle;
        t->overflow = overflow;
        return t;
    }
    // Clearing first keeps quads of an earlier draw out of the count. The reference is to the
    // fixture's own list, which the next call overwrites, so tests reduce it to an Ink before
    // drawing again.
    const DrawList& Draw() {
        list.Clear();
        UICanvas::DrawAll(list, 1280, 720);
        return list;
    }
    DrawList list;
};

struct OverflowCase {
    const char* name;
    TextOverflow overflow;
    int letters;       // "W"s in a 300-unit-wide label
    bool staysInside;  // no ink past the rectangle's sides
    bool everyLetter;  // nothing cut away
    float capScale;    // capital height against an unshrunk label; 0: shrunk to the width
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OverflowCase. Failures then show the case's name.
void PrintTo(const OverflowCase& c, std::ostream* os) {
    *os << c.name;
}

class OverflowTable : public TextOverflow_, public ::testing::WithParamInterface<OverflowCase> {};

TEST_P(OverflowTable, WideTextKeepsToItsRectangleAsAsked) {
    const OverflowCase& c = GetParam();
    UIText* reference = Label("W", {300, 60}, TextOverflow::Overflow);
    const Ink one = FontInk(Draw());
    // Switched off so that its letter is not counted with the label under test.
    reference->gameObject().SetActive(false);

    Label(std::string(static_cast<std::size_t>(c.letters), 'W'), {300, 60}, c.overflow);
    const Ink ink = FontInk(Draw());
    const float left = 640.0f - 150.0f, right = 640.0f + 150.0f;
    if (c.staysInside) {
        EXPECT_GE(ink.minX, left - 0.01f);
        EXPECT_LE(ink.maxX, right + 0.01f);
    } else {
        EXPECT_LT(ink.minX, left);
        EXPECT_GT(ink.maxX, right);
    }
    // Each W is one quad, so an equal count means that no letter was dropped. A letter merely
    // trimmed at a side still counts as one.
    if (c.everyLetter)
        EXPECT_EQ(ink.quads, static_cast<std::size_t>(c.letters));
    else
        EXPECT_LT(ink.quads, static_cast<std::size_t>(c.letters));
    // The scale at which the text just fills the label: a text 400 units wide at size 30 would
    // give 300 / 400 = 0.75. It is the expected value only where capScale is 0.
    const float fitted = 300.0f / Font::Default().Measure(std::string(c.letters, 'W'), 30).x;
    // Both inks consist of the same capital, so the ratio of their heights is the scale the label
    // was drawn at.
    EXPECT_NEAR((ink.maxY - ink.minY) / (one.maxY - one.minY),
                c.capScale > 0.0f ? c.capScale : fitted, 0.05f);
}

// Label leaves minShrink alone, so the 0.4 rows rely on the component's default floor. Changing
// that default means changing these rows.
INSTANTIATE_TEST_SUITE_P(
    Modes, OverflowTable,
    ::testing::Values(
        OverflowCase{"overflow runs past both sides", TextOverflow::Overflow, 20, false, true,
                     1.0f},
        OverflowCase{"clip cuts at the sides", TextOverflow::Clip, 20, true, false, 1.0f},
        OverflowCase{"shrink fits a slightly long text whole", TextOverflow::Shrink, 14, true, true,
                     0.0f},
        OverflowCase{"shrink stops at its floor and cuts the rest", TextOverflow::Shrink, 60, true,
                     false, 0.4f},
        OverflowCase{"a text that fits is left alone", TextOverflow::Shrink, 5, true, true, 1.0f},
        OverflowCase{"ellipsis fits a slightly long text whole", TextOverflow::Ellipsis, 14, true,
                     true, 0.0f},
        OverflowCase{"ellipsis stops at its floor and ends the text early", TextOverflow::Ellipsis,
                     60, true, false, 0.4f}),
    [](const ::testing::TestParamInfo<OverflowCase>& info) {
        // Test names may hold only letters, digits and underscores, so "clip cuts at the sides"
        // becomes clip_cuts_at_the_sides. Two cases whose names differ only in punctuation would
        // collide.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(TextOverflow_, AHundredKilobyteNameDrawsOnlyWhatCanShow) {
    std::string name;
    while (name.size() < 100 * 1024) name += "Snake-of-many-names ";
    // Overflowing labels still stop at the screen; cut ones at their rectangle.
    UIText* free = Label(name, {300, 60}, TextOverflow::Overflow);
    // With the outline on, a letter is drawn nine times, hence the factor of 9 in the quad limits
    // below.
    free->outline = true;
    const Ink wide = FontInk(Draw());
    EXPECT_GE(wide.minX, -0.01f);
    EXPECT_LE(wide.maxX, 1280.01f);
    EXPECT_LT(wide.quads, 9u * 200u) << "about a screen's width of letters, nine passes";
    // The same 40 letters serve as the lower limit here and the upper limit for Clip below, so the
    // two modes cannot pass with the same result.
    EXPECT_GT(wide.quads, 9u * 40u);

    free->overflow = TextOverflow::Clip;
    const Ink cut = FontInk(Draw());
    EXPECT_LT(cut.quads, 9u * 40u);
    EXPECT_GE(cut.minX, 490.0f - 0.01f);
    EXPECT_LE(cut.maxX, 790.0f + 0.01f);

    // Many lines: only the lines inside the rectangle, the middle ones of the block.
    std::string lines;
    while (lines.size() < 100 * 1024) lines += "line\n";
    free->text = lines;
    free->overflow = TextOverflow::Clip;
    const Ink tall = FontInk(Draw());
    EXPECT_LT(tall.quads, 9u * 4u * 4u) << "a few lines of four letters";
    // One font size of slack on each side of 330 to 390 leaves room for a line that straddles the
    // rectangle's edge.
    EXPECT_GE(tall.minY, 330.0f - 30.0f);
    EXPECT_LE(tall.maxY, 390.0f + 30.0f);
}

TEST(TextLayoutCaret, SitsBeforeEachByteOnItsLine) {
    TextLayout layout;
    const Font& font = Font::Default();
    // Offsets count bytes of the source, tags included: the opening tag fills 3 to 13, c is byte
    // 14, the closing tag fills 15 to 22, d is byte 23 and the text ends at 24. Offsets inside a
    // tag take no width, and 99 is held to the end.
    font.Layout("ab\n<color=red>c</color>d", layout);
    const float a = font.Measure("a", 1.0f).x, ab = font.Measure("ab", 1.0f).x;
    const float cd = font.Measure("cd", 1.0f).x, c = font.Measure("c", 1.0f).x;
    const struct {
        std::size_t offset;
        Vec2 expected;  // ems, line
    } cases[] = {{0, {0, 0}},  {1, {a, 0}},  {2, {ab, 0}},  {3, {0, 1}},  {14, {0, 1}},
                 {15, {c, 1}}, {23, {c, 1}}, {24, {cd, 1}}, {99, {cd, 1}}};
    for (const auto& k : cases) {
        const Vec2 at = layout.CaretEm(k.offset);
        EXPECT_NEAR(at.x, k.expected.x, 0.02f) << "offset " << k.offset;
        EXPECT_FLOAT_EQ(at.y, k.expected.y) << "offset " << k.offset;
    }
    EXPECT_EQ(layout.LineCount(), 2u);
    EXPECT_EQ(font.Layout("ab\n<color=red>c</color>d", layout), false) << "same text, no work";
}

TEST(FontClip, GlyphsAcrossTheEdgeAreCutWithTheirTextureCoordinates) {
    const Font& font = Font::Default();
    TextLayout layout;
    font.Layout("H", layout);
    DrawList whole, half;
    font.Draw(whole, layout, {100, 100}, 64, Color::White());
    ASSERT_EQ(whole.QuadCount(), 1u);
    const DrawVertex* w = whole.Vertices().data();  // top-left, top-right, ...
    const float midX = (w[0].x + w[1].x) * 0.5f;
    // The clip ends halfway across the letter and is tall enough to leave its top and bottom
    // alone.
    const Rect clip{0, 0, midX, 1000};
    font.Draw(half, layout, {100, 100}, 64, Color::White(), TextAlign::Left, &clip);
    ASSERT_EQ(half.QuadCount(), 1u);
    const DrawVertex* h = half.Vertices().data();
    EXPECT_FLOAT_EQ(h[0].x, w[0].x);
    EXPECT_NEAR(h[1].x, midX, 1e-3f);
    // A glyph running from u 0.2 to 0.4 must end at 0.3 when half of it is cut away.
    EXPECT_NEAR(h[1].u, (w[0].u + w[1].u) * 0.5f, 1e-5f) << "the texture is cut, not squeezed";
    EXPECT_FLOAT_EQ(h[2].v, w[2].v);

    DrawList none;
    const Rect away{2000, 0, 10, 10};
    font.Draw(none, layout, {100, 100}, 64, Color::White(), TextAlign::Left, &away);
    // A glyph wholly outside the clip adds no quad at all, not one of zero width.
    EXPECT_EQ(none.QuadCount(), 0u);
}

TEST_F(TextOverflow_, ATooLongNameEndsInAnEllipsisOfWholeLettersAndShowsWholeWhileEdited) {
    const std::string name = "Bartholomew Featherstonehaugh";
    UIText* t = Label(name, {200, 60}, TextOverflow::Ellipsis);
    t->minShrink = 0.6f;
    // Matches where Draw places the label, 200 by 60 around the screen's centre at scale 1, so
    // ShownText and the drawn ink can be compared.
    const UIFrame frame{{640, 360}, {1, 1}, {-100, -30}, {200, 60}, {}};
    const std::string shown = t->ShownText(frame);
    // The ellipsis is three bytes in UTF-8. Stopping here on a shorter string keeps the
    // subtractions below from wrapping around.
    ASSERT_GT(shown.size(), 3u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "…");
    EXPECT_EQ(name.compare(0, shown.size() - 3, shown, 0, shown.size() - 3), 0);
    EXPECT_FALSE(t->IsCut(frame)) << "nothing is cut mid-letter";
    // every drawn letter whole, inside the rectangle, at the floor size
    const Ink ink = FontInk(Draw());
    const std::string kept = shown.substr(0, shown.size() - 3);
    const auto letters = static_cast<std::size_t>(
        std::count_if(kept.begin(), kept.end(), [](char ch) { return ch != ' '; }));
    // Spaces are left out of letters because they draw no quad.
    EXPECT_EQ(ink.quads, letters + 1) << "one quad a letter and one for the ellipsis";
    EXPECT_GE(ink.minX, 540.0f - 0.01f);
    EXPECT_LE(ink.maxX, 740.0f + 0.01f);
    EXPECT_TRUE(Font::Default().Measure(shown, 30.0f * 0.6f).x <= 200.0f);

    // editing shows the whole name, scrolled to the caret and cut at the sides
    t->caretIndex = static_cast<int>(name.size());
    // A caret index of zero or more marks the label as being edited; -1 below ends that.
    EXPECT_EQ(t->ShownText(frame), name);
    t->caretIndex = -1;
    t->text = "Ana";
    EXPECT_EQ(t->ShownText(frame), "Ana");
}

TEST_F(TextOverflow_, LargeTextGrowsAsFarAsItsRectangleHasRoom) {
    UIText* t = Label("WW", {400, 120}, TextOverflow::Overflow);
    const Ink usual = FontInk(Draw());
    const float usualHeight = usual.maxY - usual.minY;
    // The laid-out width of the text at its usual size, in layout units (scale 1 here).
    const float textWidth = t->PreferredSize().x;
    struct Case {
        const char* name;
        float width;   // the rectangle's, as a multiple of the text's usual width
        float scale;   // the player's text size
        float growth;  // ink height against the usual size
    };
    // Growth is the player's scale, limited by the width ratio but never under 1: at 1.25, a ratio
    // of 1.1 gives 1.1 and a ratio of 0.8 gives 1.0.
    const Case kCases[] = {
        {"the usual size", 6.0f, 1.0f, 1.0f},
        {"room to grow", 6.0f, 1.25f, 1.25f},
        {"held by a tight width", 1.1f, 1.25f, 1.1f},
        {"never shrunk below the usual", 0.8f, 1.25f, 1.0f},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        t->GetComponent<UIRect>()->sizeDelta = {textWidth * c.width, 120.0f};
        // The scale is static, shared by all texts. That is why textWidth is measured before the
        // loop and the scale is put back to 1 after it, or later tests would inherit the last
        // case's value.
        UIText::textScale = c.scale;
        const Ink ink = FontInk(Draw());
        EXPECT_NEAR((ink.maxY - ink.minY) / usualHeight, c.growth, 0.03f);
    }
    UIText::textScale = 1.0f;
}

}  // namespace
}  // namespace Engine::Testing
