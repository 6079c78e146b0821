// Cutting names to their room: cuts fall between whole characters (never inside a UTF-8
// sequence, a letter with its marks, an emoji sequence or a flag), and a cut text is the
// longest start that fits with its ellipsis.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/Font.h"
#include "platform/render/TextFit.h"

namespace Engine {
namespace {

struct CutCase {
    const char* name;
    std::string text;
    std::vector<std::size_t> points;
};

TEST(TextCutPoints, FallBetweenWholeCharactersOnly) {
    const std::vector<CutCase> cases = {
        {"ascii", "abc", {0, 1, 2, 3}},
        {"two-byte letters", "\xC3\xBC\xC3\xAF", {0, 2, 4}},            // üï
        {"a CJK letter and a space", "\xE8\x9B\x87 ", {0, 3, 4}},       // 蛇
        {"an emoji is one character", "a\xF0\x9F\x90\x8D", {0, 1, 5}},  // a🐍
        {"a combining accent stays on its letter", "e\xCC\x81x", {0, 3, 4}},
        {"a skin tone stays on its hand", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD!", {0, 8, 9}},
        {"a joined family is one", "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7", {0, 11}},
        {"a variation selector stays",
         "\xE2\x9D\xA4\xEF\xB8\x8F"
         "a",
         {0, 6, 7}},
        // two flags: regional indicators pair up, the third starts a new flag
        {"flags pair their halves",
         "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7",
         {0, 8, 16}},
        // न म स ् त े: the virama and the vowel sign belong to their consonants
        {"Devanagari signs stay on their consonants",
         "\xE0\xA4\xA8\xE0\xA4\xAE\xE0\xA4\xB8\xE0\xA5\x8D\xE0\xA4\xA4\xE0\xA5\x87",
         {0, 3, 6, 12, 18}},
        {"Hebrew points stay on their letters", "\xD7\xA9\xD6\xB8\xD7\x9C", {0, 4, 6}},
        // a cut-off sequence decodes byte by byte, so no cut leaves half a character behind
        {"broken bytes are cut one by one", "a\xE8\x9B", {0, 1, 2, 3}},
        {"empty", "", {0}},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CutPoints(c.text, 1000), c.points);
    }
    EXPECT_EQ(CutPoints("abcdef", 3), (std::vector<std::size_t>{0, 1, 2}));
}

bool IsCutPoint(const std::string& text, std::size_t at) {
    for (std::size_t p : CutPoints(text, text.size() + 2))
        if (p == at) return true;
    return false;
}

struct FitCase {
    const char* name;
    std::string text;
    float roomEm;
};

TEST(TextEllipsis, KeepsTheLongestWholeStartThatFitsWithItsEllipsis) {
    const Font& font = Font::Default();
    const std::string ellipsis = "\u2026";
    ASSERT_TRUE(font.HasGlyph(U'\u2026'));
    const std::string accents = [] {
        std::string s;
        for (int i = 0; i < 30; ++i) s += "e\xCC\x81";
        return s;
    }();
    const std::vector<FitCase> cases = {
        {"a long Latin name", "Sir Reginald Wigglesworth the Third", 6.0f},
        {"a name of emoji",
         [] {
             std::string s;
             for (int i = 0; i < 8; ++i) s += "\xF0\x9F\x90\x8D";  // a snake
             return s;
         }(),
         2.6f},
        {"CJK", "\xE8\x9B\x87\xE8\x9B\x87\xE8\x9B\x87\xE8\x9B\x87\xE8\x9B\x87\xE8\x9B\x87", 2.2f},
        {"letters with combining accents", accents, 4.0f},
        {"a very long name", std::string(100 * 1024, 'W'), 9.0f},
        {"the mixed name",
         "\xE8\x9B\x87 \xC3\x9Cn\xC3\xAF"
         "c\xC3\xB8"
         "d\xC3\xA9 \xF0\x9F\x90\x8D",
         2.5f},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string fit = FitWithEllipsis(font, c.text, c.roomEm);
        ASSERT_GE(fit.size(), ellipsis.size());
        ASSERT_EQ(fit.substr(fit.size() - ellipsis.size()), ellipsis);
        const std::string kept = fit.substr(0, fit.size() - ellipsis.size());
        EXPECT_EQ(c.text.compare(0, kept.size(), kept), 0) << "a start of the text";
        EXPECT_TRUE(IsCutPoint(c.text, kept.size())) << "cut between whole characters";
        EXPECT_LE(font.Measure(fit, 1.0f).x, c.roomEm);
        EXPECT_GT(kept.size(), 0u);
        // one more character would not have fitted
        const auto points = CutPoints(c.text, c.text.size() + 2);
        for (std::size_t k = 0; k + 1 < points.size(); ++k) {
            if (points[k] != kept.size()) continue;
            std::string longer = c.text.substr(0, points[k + 1]);
            while (!longer.empty() && longer.back() == ' ') longer.pop_back();
            if (longer.size() > kept.size()) {
                EXPECT_GT(font.Measure(longer + ellipsis, 1.0f).x, c.roomEm);
            }
        }
    }
}

TEST(TextEllipsis, EdgeCases) {
    const Font& font = Font::Default();
    // a text that fits is left as it is, tags and all
    EXPECT_EQ(FitWithEllipsis(font, "<color=red>Ana</color>", 10.0f), "<color=red>Ana</color>");
    EXPECT_EQ(FitWithEllipsis(font, "", 1.0f), "");
    // a cut drops the tags and the spaces before the ellipsis
    const std::string name = "<color=red>Ana</color>        Beatriz";
    const float anaRoom = font.Measure("Ana\u2026", 1.0f).x + 0.05f;
    EXPECT_EQ(FitWithEllipsis(font, name, anaRoom), "Ana\u2026");
    // no room even for one letter: the ellipsis alone says something was there
    EXPECT_EQ(FitWithEllipsis(font, "Wolfgang", 0.1f), "\u2026");
}

}  // namespace
}  // namespace Engine
