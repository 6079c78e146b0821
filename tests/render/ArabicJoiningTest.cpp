// Arabic letters take the forms their neighbours give them, marks passed over, lam with alef as
// one ligature; other scripts are left alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/ArabicJoining.h"
#include "platform/render/DrawList.h"
#include "platform/render/Font.h"

namespace Engine {
namespace {

using namespace std::string_literals;  // the drawn forms hold 0s

struct JoinCase {
    const char* name;
    std::u32string typed;
    std::u32string drawn;
};

TEST(ArabicJoining, LettersTakeTheirFormsFromTheirNeighbours) {
    const std::vector<JoinCase> cases = {
        {"a letter alone", U"\u0628"s, U"\uFE8F"s},
        // محمد: initial, medial, medial, final
        {"a joined word", U"\u0645\u062D\u0645\u062F"s, U"\uFEE3\uFEA4\uFEE4\uFEAA"s},
        // علي: lam between two dual-joining letters is medial
        {"a dual letter between two", U"\u0639\u0644\u064A"s, U"\uFECB\uFEE0\uFEF2"s},
        // دار: none of these joins the letter after it
        {"right-joining letters stand apart", U"\u062F\u0627\u0631"s, U"\uFEA9\uFE8D\uFEAD"s},
        // سلام: seen joins the lam-alef ligature, whose alef takes no room of its own
        {"lam and alef make one ligature", U"\u0633\u0644\u0627\u0645"s,
         U"\uFEB3\uFEFC\u0000\uFEE1"s},
        {"a lam-alef alone", U"\u0644\u0627"s, U"\uFEFB\u0000"s},
        {"a mark is passed over", U"\u0628\u064E\u0628"s, U"\uFE91\u064E\uFE90"s},
        {"a space breaks the joining", U"\u0628 \u0628"s, U"\uFE8F \uFE8F"s},
        {"Hebrew and Latin are left alone", U"\u05E9\u05DC ab"s, U"\u05E9\u05DC ab"s},
    };
    for (const JoinCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::u32string s = c.typed;
        JoinArabic(s.data(), s.size());
        EXPECT_EQ(s, c.drawn);
    }
}

TEST(ArabicJoining, ADrawnNameShowsItsLigatureAsOneGlyph) {
    // سلام: seen, lam-alef, meem
    DrawList list;
    Font::Default().Draw(list, "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85", {0, 0}, 30, Color::White());
    EXPECT_EQ(list.QuadCount(), 3u);
}

}  // namespace
}  // namespace Engine
