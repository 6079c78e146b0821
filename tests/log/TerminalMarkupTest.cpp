// What the terminal shows of a log line: its tags as ANSI styles on a terminal, stripped
// elsewhere, and any other angle bracket left as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/TerminalMarkup.h"

namespace Engine {
namespace {

TEST(TerminalMarkupTest, TagsBecomeStylesOnATerminalAndGoElsewhere) {
    struct Case {
        const char* name;
        std::string in;
        std::string terminal;  // ansi
        std::string plain;
    };
    // Expected only where a style code was written. Text without tags, or with colour tags that
    // are simply dropped, ends without a reset.
    const std::string kReset = "\x1b[0m";
    // In ANSI codes 1 and 22 switch bold on and off, and 3 and 23 do the same for italic. Control
    // characters in the input come out as visible escapes in both forms, so a line break becomes a
    // backslash and an n. A colour value with a space in it does not make a tag, so that text is
    // kept whole.
    const std::vector<Case> cases = {
        {"bold line", "<b>#1 ==> isRunningOnMobilePlatform: False</b>",
         "\x1b[1m#1 ==> isRunningOnMobilePlatform: False\x1b[22m" + kReset,
         "#1 ==> isRunningOnMobilePlatform: False"},
        {"no tags", "pause: the match is held", "pause: the match is held",
         "pause: the match is held"},
        {"italic inside bold", "<b>a <i>b</i></b>", "\x1b[1ma \x1b[3mb\x1b[23m\x1b[22m" + kReset,
         "a b"},
        {"colour tags go in both", "<color=yellow>12.</color> name <color=#80ff80>9</color>",
         "12. name 9", "12. name 9"},
        {"unclosed bold is reset at the end", "<b>loud", "\x1b[1mloud" + kReset, "loud"},
        {"comparisons and hearts stay", "a < b, c <3 d, <br>", "a < b, c <3 d, <br>",
         "a < b, c <3 d, <br>"},
        {"a colour with an odd value is text", "<color=a b>x", "<color=a b>x", "<color=a b>x"},
        {"empty", "", "", ""},
        {"a path with a line break stays one line", "prefs: \"/tmp/a\nb.json\" is missing",
         "prefs: \"/tmp/a\\nb.json\" is missing", "prefs: \"/tmp/a\\nb.json\" is missing"},
        {"a name cannot restyle the terminal", "name \x1b[31mred\r\t\x7f",
         "name \\x1b[31mred\\r\\t\\x7f", "name \\x1b[31mred\\r\\t\\x7f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same input goes through both modes, so a case that changes one expectation must keep
        // the other in step.
        EXPECT_EQ(RenderTerminalMarkup(c.in, true), c.terminal);
        EXPECT_EQ(RenderTerminalMarkup(c.in, false), c.plain);
    }
}

}  // namespace
}  // namespace Engine
