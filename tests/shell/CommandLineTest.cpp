/*
 * Feeds argument lists to ParseCommandLine and checks the ParseResult that comes back: a good line
 * gives an empty error and filled Options, a bad one gives a one-line error. The tests share no
 * state, because each call is handed its whole argument list. Most are tables of cases walked by a
 * loop, so a new rule is usually covered by adding a row. Length, number and screenshot limits are
 * probed on both sides, with refused values in one table and the nearest accepted ones in another.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/shell/CommandLine.h"

namespace Coilrush {
namespace {

// The values also have to agree with each other: the picture at 2 s is accepted because the run
// lasts 2.5 s. Moving either number past the other turns this into a refused line.
TEST(CommandLine, ReadsEveryRunModeFlag) {
    ParseResult r = ParseCommandLine(
        {"--headless",  "--scene",      "Game",        "--seconds",   "2.5",
         "--seed",      "42",           "--prefs",     "/tmp/p.json", "--state-json",
         "/tmp/s.json", "--screenshot", "/tmp/a.png",  "--at",        "2",
         "--autopilot", "--dev",        "--touch",     "--verbose",   "--width",
         "720",         "--height",     "1280",        "--click",     "PlayButton@1.5",
         "--click",     "Odd@Name@2",   "--clock-utc", "2208988800"});
    // Fatal on purpose: seconds, seed and clockUtc are dereferenced below, and after a parse error
    // they may hold nothing.
    ASSERT_EQ(r.error, "");
    const Options& o = r.options;
    EXPECT_TRUE(o.headless && o.autopilot && o.dev && o.touch && o.verbose);
    EXPECT_EQ(o.scene, "Game");
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_EQ(*o.seed, 42u);
    EXPECT_EQ(o.prefsPath, "/tmp/p.json");
    EXPECT_EQ(o.stateJsonPath, "/tmp/s.json");
    EXPECT_EQ(o.screenshotPath, "/tmp/a.png");
    EXPECT_DOUBLE_EQ(o.screenshotAt, 2.0);
    EXPECT_EQ(o.width, 720);
    EXPECT_EQ(o.height, 1280);
    // repeatable, in order; the time follows the last '@'
    EXPECT_EQ(o.clicks, (std::vector<ClickRequest>{{"PlayButton", 1.5}, {"Odd@Name", 2.0}}));
    EXPECT_EQ(*o.clockUtc, 2208988800);  // 2040: past the 32-bit second count

    // a day and a moment of it read as a person writes them
    EXPECT_EQ(*ParseCommandLine({"--clock-utc", "2027-01-03"}).options.clockUtc, 1798934400);
    // Covers the attached form and a time of day together. The day alone is midnight UTC,
    // 1798934400, and 18:00 adds 18 * 3600 = 64800 seconds, giving 1798999200.
    EXPECT_EQ(*ParseCommandLine({"--clock-utc=2027-01-03T18:00:00Z"}).options.clockUtc,
              1798934400 + 18 * 3600);
}

TEST(CommandLine, RejectsBadInputWithOneLine) {
    // Each row is one whole command line. Rows that combine options are refused for the
    // combination: 30 frames at 60 a second last 0.5 s, so a picture at 0.6 s comes too late, and
    // 36001 frames are one more than the 600 s a recording may last. Keep the other options of
    // such a row valid, or it will pass for the wrong reason.
    const std::vector<std::vector<std::string>> bad = {
        {"--what"},
        {"--seconds"},
        {"--seconds", "0"},
        {"--seconds", "nan"},
        {"--seconds", "1x"},
        {"--frames", "-1"},
        {"--seed", "-5"},
        {"--seed", "12ab"},
        {"--at", "-1"},
        {"--width", "99999"},
        {"--scene", ""},
        {"--prefs"},
        {"--click"},
        {"--click", "PlayButton"},
        {"--click", "@3"},
        {"--click", "PlayButton@"},
        {"--click", "PlayButton@-1"},
        {"--seconds", "1", "--frames", "3"},
        {"--clock-utc"},
        {"--clock-utc", "-1"},
        {"--clock-utc", "12.5"},
        {"--clock-utc", "tomorrow"},
        {"--clock-utc", "99999999999999"},
        {"--clock-utc", "2027-02-30"},
        {"--clock-utc", "2027-01-03 10:00:00"},
        {"--clock-utc", "3 January 2027"},
        // seconds are plain decimals only
        {"--seconds", "0x10"},
        {"--seconds", "1e-9"},
        {"--seconds", "inf"},
        {"--seconds", " 5"},
        {"--seconds", "+5"},
        {"--seconds", "1..5"},
        {"--soak-match", "1e3"},
        {"--click", "PlayButton@0x1"},
        // an option where a value belongs is a forgotten value
        {"--prefs", "--autopilot"},
        {"--state-json", "-h"},
        {"--scene", "--headless", "Game"},
        {"--headless=yes"},
        // a screenshot's moment lies within its run, and its size is bounded
        {"--at", "3"},
        {"--screenshot", "a.png", "--seconds", "2", "--at", "2.5"},
        {"--screenshot", "a.png", "--frames", "30", "--at", "0.6"},
        {"--screenshot", "a.png", "--width", "16384", "--height", "16384"},
        {"--screenshot", "a.png", "--width", "8192", "--height", "4097"},
        // a recording is held in memory: bounded runs only
        {"--headless", "--audio-out", "a.wav", "--seconds", "600.5"},
        {"--headless", "--audio-out", "a.wav", "--frames", "36001"},
        {"--headless", "--audio-out", "a.wav", "--soak"},
        // the first frame on screen is timed in a window only
        {"--first-frame", "--headless"},
        // a language of ours, by its code
        {"--lang"},
        {"--lang", ""},
        {"--lang", "xx"},
        {"--lang", "deutsch"},
        {"--lang", "pt-"},
    };
    for (const auto& args : bad) {
        ParseResult r = ParseCommandLine(args);
        // args[0] labels the failing row, so every row needs at least one argument, even when the
        // option itself is what is being refused.
        EXPECT_FALSE(r.error.empty()) << args[0];
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
    }
}

// Whatever a value holds, the message that echoes it is one line a terminal shows as it is:
// line breaks, escape sequences and other control characters come back escaped.
TEST(CommandLine, LangTakesALanguageCodeAndNamesTheCodesWhenItIsNotOne) {
    // Codes match whatever their case, and an underscore counts as a hyphen, but the option stores
    // the canonical spelling: "PT_br" comes back as "pt-BR". A code with a dangling hyphen is
    // refused, not trimmed to "de".
    struct Case {
        const char* given;
        const char* chosen;  // nullptr: refused
    } cases[] = {{"de", "de"}, {"pt-BR", "pt-BR"},   {"PT_br", "pt-BR"}, {"EN", "en"},
                 {"ru", "ru"}, {"klingon", nullptr}, {"de-", nullptr}};
    for (const Case& c : cases) {
        const ParseResult r = ParseCommandLine({std::string("--lang=") + c.given});
        if (c.chosen) {
            EXPECT_EQ(r.error, "") << c.given;
            EXPECT_EQ(r.options.language, c.chosen) << c.given;
        } else {
            // Only the start of the list of codes is compared, so languages added after pt-BR
            // don't break this test.
            EXPECT_NE(r.error.find("--lang needs one of en, es, pt-BR"), std::string::npos)
                << r.error;
            EXPECT_NE(r.error.find(std::string("\"") + c.given + "\""), std::string::npos)
                << r.error;
        }
    }
    EXPECT_EQ(ParseCommandLine({}).options.language, "") << "no --lang: the profile's language";
}

TEST(CommandLine, AValueThatBreaksLinesIsEchoedEscaped) {
    // The NUL case passes its length, 5, because a string built from the bare literal would end at
    // the NUL and test only "nul".
    const std::string odd[] = {"1\n2", "a\rb", "\x1b[2J", "tab\there", std::string("nul\0x", 5),
                               "\x7f", "\n"};
    // The @ marks where the odd value goes. The shapes cover a separate value, an attached one, a
    // bare argument, an option that takes no value, and an option standing where a value belongs.
    // Seven values in thirteen shapes make 91 command lines, and all of them have to be refused.
    const std::vector<std::vector<std::string>> shapes = {
        {"--seconds", "@"}, {"--frames", "@"},     {"--seed", "@"},
        {"--at", "@"},      {"--click", "@"},      {"--clock-utc", "@"},
        {"--width", "@"},   {"--soak-match", "@"}, {"@"},
        {"--headless=@"},   {"--prefs", "--@"},    {"--state-json", "-h@"},
        {"--seconds=@"},
    };
    for (const std::string& value : odd) {
        for (const auto& shape : shapes) {
            std::vector<std::string> args;
            for (const std::string& a : shape) {
                std::string arg = a;
                // Only the first @ is replaced, which is enough because no shape holds more than
                // one.
                if (const std::size_t at = arg.find('@'); at != std::string::npos)
                    arg.replace(at, 1, value);
                args.push_back(arg);
            }
            const ParseResult r = ParseCommandLine(args);
            SCOPED_TRACE(r.error);
            ASSERT_FALSE(r.error.empty());
            // The cast matters where char is signed: a byte of 0x80 or above would be negative
            // there, compare below 0x20 and be taken for a control character. DEL, 0x7f, lies
            // outside that range and is checked by itself.
            EXPECT_TRUE(std::none_of(r.error.begin(), r.error.end(), [](char c) {
                return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
            }));
        }
    }
    // The escapes read back as the value: a quote or a backslash in it is escaped too.
    EXPECT_EQ(ParseCommandLine({"--seconds", "1\n2"}).error,
              "coilrush: --seconds needs a positive number of seconds, got \"1\\n2\"");
    // The value is a quote, a, a backslash, b and an escape character. The quote and the backslash
    // each gain a backslash, and the escape character becomes the four characters \x1b.
    EXPECT_EQ(ParseCommandLine({"--seed", "\"a\\b\x1b"}).error,
              "coilrush: --seed needs a whole number >= 0, got \"\\\"a\\\\b\\x1b\"");
}

TEST(CommandLine, ValuesMayBeAttachedAndScreenshotsFitTheirRun) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        // A plain function pointer, so the lambdas in the table can't capture anything and see
        // only the Options they are given.
        void (*check)(const Options&);
    };
    // These are the accepted neighbours of the refused rows above. A picture may fall exactly on
    // the end of its run: 30 frames at 60 a second end at 0.5 s. The limit on size concerns
    // pictures, so a window 16384 wide is fine without one.
    const Case cases[] = {
        {"a value that starts with - is written attached",
         {"--prefs=--odd", "--scene=Game", "--seconds=.5"},
         [](const Options& o) {
             EXPECT_EQ(o.prefsPath, "--odd");
             EXPECT_EQ(o.scene, "Game");
             EXPECT_DOUBLE_EQ(*o.seconds, 0.5);
         }},
        {"a picture at the run's very end",
         {"--screenshot", "a.png", "--seconds", "2", "--at", "2"},
         [](const Options& o) { EXPECT_DOUBLE_EQ(o.screenshotAt, 2.0); }},
        {"a picture on the last of 30 frames",
         {"--screenshot", "a.png", "--frames", "30", "--at", "0.5"},
         [](const Options& o) { EXPECT_EQ(*o.frames, 30); }},
        {"a run with no length waits for its picture",
         {"--screenshot", "a.png", "--at", "40"},
         [](const Options& o) { EXPECT_FALSE(o.seconds || o.frames); }},
        {"the largest picture",
         {"--screenshot", "a.png", "--width", "4096", "--height", "4096"},
         [](const Options& o) { EXPECT_EQ(o.width * o.height, 4096 * 4096); }},
        {"a ten-minute recording",
         {"--headless", "--audio-out", "a.wav", "--seconds", "600"},
         [](const Options& o) { EXPECT_EQ(o.audioOutPath, "a.wav"); }},
        {"a large window without a picture",
         {"--width", "16384", "--height", "720"},
         [](const Options& o) { EXPECT_EQ(o.width, 16384); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ParseResult r = ParseCommandLine(c.args);
        // Stops before check runs, since some checks dereference optionals that a failed parse may
        // leave empty.
        ASSERT_EQ(r.error, "");
        c.check(r.options);
    }
}

// A value that looks like an option gets a message showing the attached form. "-5" also starts
// with a hyphen, yet it must get the number message, because advice to write --seed=-5 would only
// lead to the next error.
TEST(CommandLine, AnOptionGivenAsAValueNamesTheWayToWriteIt) {
    EXPECT_EQ(ParseCommandLine({"--prefs", "--autopilot"}).error,
              "coilrush: --prefs needs a value, got the option \"--autopilot\" (write "
              "--prefs=--autopilot for a value that starts with -)");
    EXPECT_NE(ParseCommandLine({"--seed", "-5"}).error.find("whole number >= 0"),
              std::string::npos);
}

}  // namespace
}  // namespace Coilrush
