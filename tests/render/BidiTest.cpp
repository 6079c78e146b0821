// Right-to-left names on one line: Hebrew and Arabic runs read right to left, numbers and
// Latin inside them left to right, brackets mirrored, marks kept on their letters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/Bidi.h"
#include "platform/render/Font.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Utf8.h"

namespace Engine {
namespace {

std::u32string Decode(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) out += DecodeUtf8(s, i);
    return out;
}

std::string Encode(const std::u32string& s) {
    std::string out;
    for (char32_t cp : s) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

// The line as drawn, left to right, mirrored where right to left.
std::string Visual(const std::string& text) {
    const std::u32string cps = Decode(text);
    std::vector<std::uint32_t> order;
    std::vector<std::uint8_t> rtl;
    VisualOrder(cps.data(), cps.size(), order, rtl);
    std::u32string out;
    for (std::uint32_t i : order) out += rtl[i] ? MirrorOf(cps[i]) : cps[i];
    return Encode(out);
}

struct BidiCase {
    const char* name;
    std::string text;    // reading order
    std::string visual;  // drawn order, left to right
};

TEST(BidiOrder, RightToLeftRunsReadRightToLeft) {
    const std::vector<BidiCase> cases = {
        {"Latin alone is left as it is", "Zo\xC3\xAB 42", "Zo\xC3\xAB 42"},
        {"the mixed name is left to right", "\xE8\x9B\x87 \xC3\x9Cn\xC3\xAF \xF0\x9F\x90\x8D",
         "\xE8\x9B\x87 \xC3\x9Cn\xC3\xAF \xF0\x9F\x90\x8D"},
        // שלום
        {"a Hebrew word", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", "\xD7\x9D\xD7\x95\xD7\x9C\xD7\xA9"},
        // سلام
        {"an Arabic word", "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85", "\xD9\x85\xD8\xA7\xD9\x84\xD8\xB3"},
        {"a Hebrew word inside a Latin line", "ab \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D cd",
         "ab \xD7\x9D\xD7\x95\xD7\x9C\xD7\xA9 cd"},
        {"a Latin word inside a Hebrew line", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D ab",
         "ab \xD7\x9D\xD7\x95\xD7\x9C\xD7\xA9"},
        {"numbers stay left to right", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D 123",
         "123 \xD7\x9D\xD7\x95\xD7\x9C\xD7\xA9"},
        {"two Hebrew words keep their order right to left", "\xD7\x90\xD7\x91 \xD7\x92\xD7\x93",
         "\xD7\x93\xD7\x92 \xD7\x91\xD7\x90"},
        {"brackets are mirrored", "(\xD7\x90\xD7\x91)", "(\xD7\x91\xD7\x90)"},
        {"an emoji after a Hebrew word goes to its left", "\xD7\x90\xD7\x91 \xF0\x9F\x90\x8D",
         "\xF0\x9F\x90\x8D \xD7\x91\xD7\x90"},
        // שָׁ: shin with qamats and shin dot, then lamed
        {"points stay after their letter", "\xD7\xA9\xD6\xB8\xD7\x81\xD7\x9C",
         "\xD7\x9C\xD7\xA9\xD6\xB8\xD7\x81"},
        {"empty", "", ""},
    };
    for (const BidiCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Visual(c.text), c.visual);
    }
}

TEST(BidiOrder, LaidOutTextPlacesAHebrewNameRightToLeft) {
    // "ab אב": alef is read first and drawn right of bet; the caret follows the letters.
    const Font& font = Font::Default();
    TextLayout layout;
    const std::string text = "ab \xD7\x90\xD7\x91";
    font.Layout(text, layout);
    const float alef = layout.CaretEm(3).x, bet = layout.CaretEm(5).x;
    EXPECT_GT(alef, bet);
    EXPECT_GT(bet, layout.CaretEm(1).x) << "the Hebrew run stays right of the Latin";
    EXPECT_NEAR(layout.SizeEm().x, font.Measure(text, 1.0f).x, 1e-5f);
}

}  // namespace
}  // namespace Engine
