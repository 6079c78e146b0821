#include <gtest/gtest.h>

#include "game/shell/CommandLine.h"

namespace Coilrush {
namespace {

TEST(CommandLine, ReadsEveryRunModeFlag) {
    ParseResult r = ParseCommandLine(
        {"--headless", "--scene",    "Game",        "--seconds",    "2.5",         "--seed",
         "42",         "--prefs",    "/tmp/p.json", "--state-json", "/tmp/s.json", "--screenshot",
         "/tmp/a.png", "--at",       "3",           "--autopilot",  "--dev",       "--touch",
         "--width",    "720",        "--height",    "1280",         "--click",     "PlayButton@1.5",
         "--click",    "Odd@Name@2", "--clock-utc", "2208988800"});
    ASSERT_EQ(r.error, "");
    const Options& o = r.options;
    EXPECT_TRUE(o.headless && o.autopilot && o.dev && o.touch);
    EXPECT_EQ(o.scene, "Game");
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_EQ(*o.seed, 42u);
    EXPECT_EQ(o.prefsPath, "/tmp/p.json");
    EXPECT_EQ(o.stateJsonPath, "/tmp/s.json");
    EXPECT_EQ(o.screenshotPath, "/tmp/a.png");
    EXPECT_DOUBLE_EQ(o.screenshotAt, 3.0);
    EXPECT_EQ(o.width, 720);
    EXPECT_EQ(o.height, 1280);
    // repeatable, in order; the time follows the last '@'
    EXPECT_EQ(o.clicks, (std::vector<ClickRequest>{{"PlayButton", 1.5}, {"Odd@Name", 2.0}}));
    EXPECT_EQ(*o.clockUtc, 2208988800);  // 2040: past the 32-bit second count
}

TEST(CommandLine, RejectsBadInputWithOneLine) {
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
    };
    for (const auto& args : bad) {
        ParseResult r = ParseCommandLine(args);
        EXPECT_FALSE(r.error.empty()) << args[0];
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
    }
}

}  // namespace
}  // namespace Coilrush
