/*
 * Checks how colour markup in a string becomes coloured runs of text, and how the same markup is
 * stripped. One table drives the parser with well-formed, nested and broken tags, comparing the
 * text and colour of the runs in order. Separate tests cover alpha, single colour names and hex
 * codes, stripping, and nesting 40 deep. Throughout, a tag that is malformed or has no partner is
 * expected to stay in the output as plain text.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "platform/render/ColorTags.h"
#include "platform/render/Font.h"

namespace Engine {
namespace {

// Matches none of the tag colours below, so a run that falls back to the surrounding colour can't
// be mistaken for a tagged one.
constexpr Color kOuter{0.2f, 0.4f, 0.6f, 1.0f};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kCyan{0, 1, 1, 1};
constexpr Color kLime{0, 1, 0, 1};
constexpr Color kYellow{1, 1, 0, 1};

struct Run {
    std::string text;
    Color color;
};

struct TagCase {
    const char* name;
    const char* text;
    std::vector<Run> runs;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// TagCase; failures then show the case's name.
void PrintTo(const TagCase& c, std::ostream* os) {
    *os << c.name;
}

class ColorTagParse : public ::testing::TestWithParam<TagCase> {};

TEST_P(ColorTagParse, SplitsIntoColouredRuns) {
    const TagCase& c = GetParam();
    std::vector<TextRun> runs;
    ParseColorTags(c.text, kOuter, runs);
    // Must be the fatal form: with differing counts the loop below would index past the end of the
    // expected runs.
    ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(std::string(runs[i].text), c.runs[i].text) << c.text << " run " << i;
        EXPECT_EQ(runs[i].color, c.runs[i].color) << c.text << " run " << i;
    }
}

// A close tag pairs with the nearest open one still waiting. In
// "<color=red>a<color=cyan>b</color>" it takes cyan, so the red tag stays as text in the outer
// colour. An empty pair adds no run of its own, yet still splits "a" from "b" though both have one
// colour.
INSTANTIATE_TEST_SUITE_P(
    Table, ColorTagParse,
    ::testing::Values(
        TagCase{"plain", "Score 10", {{"Score 10", kOuter}}},
        TagCase{"one tag", "<color=cyan>Purchased</color>", {{"Purchased", kCyan}}},
        TagCase{"around text",
                "Pay <color=red>50</color> coins",
                {{"Pay ", kOuter}, {"50", kRed}, {" coins", kOuter}}},
        TagCase{"name case and quotes", "<color=\"LIME\">go</color>", {{"go", kLime}}},
        TagCase{"hex rgb", "<color=#FFFF00>x</color>", {{"x", kYellow}}},
        TagCase{"hex rgba", "<color=#ff000080>x</color>", {{"x", {1, 0, 0, 128.0f / 255.0f}}}},
        TagCase{"nested",
                "<color=red>a<color=cyan>b</color>c</color>",
                {{"a", kRed}, {"b", kCyan}, {"c", kRed}}},
        TagCase{"unknown name keeps outer colour",
                "<color=purple>x</color>y",
                {{"x", kOuter}, {"y", kOuter}}},
        TagCase{"unknown inside known keeps that colour",
                "<color=red>a<color=#12>b</color></color>",
                {{"a", kRed}, {"b", kRed}}},
        TagCase{"no closing bracket", "<color=red abc", {{"<color=red abc", kOuter}}},
        TagCase{"unclosed tag is text", "<color=red>abc", {{"<color=red>abc", kOuter}}},
        TagCase{"stray close is text", "abc</color>", {{"abc</color>", kOuter}}},
        TagCase{"empty name", "<color=>x</color>", {{"<color=>x</color>", kOuter}}},
        TagCase{"other tags are text", "<b>bold</b>", {{"<b>bold</b>", kOuter}}},
        TagCase{"unpaired open before a pair",
                "<color=red>a<color=cyan>b</color>",
                {{"<color=red>a", kOuter}, {"b", kCyan}}},
        TagCase{
            "bracket inside name", "<color=re<d>x</color>", {{"<color=re<d>x</color>", kOuter}}},
        TagCase{"empty pair", "a<color=red></color>b", {{"a", kOuter}, {"b", kOuter}}},
        TagCase{"lone bracket", "<", {{"<", kOuter}}}),
    [](const ::testing::TestParamInfo<TagCase>& info) {
        // Test names may hold only letters, digits and underscores and must be unique, so "one
        // tag" becomes "one_tag"; two cases differing only in punctuation would collide.
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST(ColorTags, TaggedRunsFadeWithTheOuterAlpha) {
    std::vector<TextRun> runs;
    ParseColorTags("<color=red>a</color>", {1, 1, 1, 0.5f}, runs);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].color, (Color{1, 0, 0, 0.5f}));
}

TEST(ColorTags, ColourNames) {
    struct NameCase {
        const char* name;
        bool known;
        Color color;
    };
    // Hex codes need six or eight digits, so "#FFF" is refused. Green is the half-bright 128/255;
    // full green is lime.
    const NameCase cases[] = {
        {"red", true, {1, 0, 0, 1}},
        {"green", true, {0, 128.0f / 255.0f, 0, 1}},
        {"blue", true, {0, 0, 1, 1}},
        {"yellow", true, {1, 1, 0, 1}},
        {"white", true, {1, 1, 1, 1}},
        {"black", true, {0, 0, 0, 1}},
        {"orange", true, {1, 165.0f / 255.0f, 0, 1}},
        {"cyan", true, {0, 1, 1, 1}},
        {"magenta", true, {1, 0, 1, 1}},
        {"grey", true, {128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1}},
        {"Gray", true, {128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1}},
        {"lime", true, {0, 1, 0, 1}},
        {"#000000", true, {0, 0, 0, 1}},
        {"#00FF0000", true, {0, 1, 0, 0}},
        {"#GG0000", false, {}},
        {"#FFF", false, {}},
        {"#", false, {}},
        {"", false, {}},
        {"redd", false, {}},
    };
    for (const NameCase& c : cases) {
        const auto parsed = ParseColorName(c.name);
        EXPECT_EQ(parsed.has_value(), c.known) << c.name;
        // An empty optional must not be dereferenced, and an unknown name has no colour to
        // compare.
        if (parsed && c.known) {
            EXPECT_EQ(*parsed, c.color) << c.name;
        }
    }
}

TEST(ColorTags, StripTagsKeepsMalformedTagsAsText) {
    EXPECT_EQ(Font::StripTags("<color=cyan>Purchased</color>"), "Purchased");
    // The first close uses up the only open tag, so the second has no partner and is kept.
    EXPECT_EQ(Font::StripTags("a<color=red>b</color>c</color>"), "abc</color>");
    EXPECT_EQ(Font::StripTags("<color=red>open"), "<color=red>open");
}

TEST(ColorTags, DeepNestingNeverOverflows) {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "<color=red>";
    text += "x";
    for (int i = 0; i < 40; ++i) text += "</color>";
    std::vector<TextRun> runs;
    ParseColorTags(text, kOuter, runs);
    std::string joined;
    for (const TextRun& r : runs) joined += r.text;
    EXPECT_NE(joined.find('x'), std::string::npos);
    EXPECT_EQ(runs.back().color, kOuter);  // past the nesting limit tags read as text
}

}  // namespace
}  // namespace Engine
