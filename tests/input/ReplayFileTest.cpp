// The replay file: everything a match is made of reads back exactly, the packing stays small
// for the way players steer, and a file that cannot be trusted is refused with one line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/input/ReplayFile.h"

namespace Coilrush {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

ReplayFrame Steer(std::uint16_t heading, bool boost = false, float seconds = kFrame) {
    ReplayFrame f;
    f.seconds = seconds;
    f.steered = true;
    f.heading = heading;
    f.boost = boost;
    return f;
}

ReplayFrame Idle(float seconds = kFrame) {
    ReplayFrame f;
    f.seconds = seconds;
    return f;
}

Replay Header() {
    Replay r;
    r.randomAtBuild = {0x853c49e6748fea9bull, 0xda3e39cb94b95bdbull};
    r.randomAtStart = {0x0123456789abcdefull, 0x0000000000000003ull};
    r.clock = {12.25, 13.5, 700, 0.0133333};
    r.touch = true;
    r.mode = 4;
    r.dailyDay = 20821;
    r.profile = R"({"GameModeID":4,"PlayerName":"Ada \"the\" Snake"})";
    r.score = 321;
    r.endState = "0123456789abcdef";
    return r;
}

// Every way a frame can differ from the one before, in one match.
Replay EveryKindOfFrame() {
    Replay r = Header();
    auto& f = r.frames;
    for (int i = 0; i < 5; ++i) f.push_back(Idle());                 // the intro: no command
    for (int i = 0; i < 300; ++i) f.push_back(Steer(1000));          // straight on, past a run
    for (int i = 0; i < 200; ++i) f.push_back(Steer(1000 + 7 * i));  // a steady curve
    for (int i = 0; i < 200; ++i)                                    // a curve kept adjusted
        f.push_back(Steer(static_cast<std::uint16_t>(3000 + i * i / 3)));
    f.push_back(Steer(65530));  // across the wrap of the turn
    f.push_back(Steer(4));
    f.push_back(Steer(40000));  // a jump of half a turn
    f.push_back(Steer(40000, true));
    f.push_back(Steer(40000, true, 0.021875f));   // on the grid, longer
    f.push_back(Steer(40000, true, 0.0166712f));  // a window's time off the grid
    ReplayFrame none = Steer(0);
    none.noDirection = true;
    f.push_back(none);
    ReplayFrame pressed = Steer(40000);
    pressed.events = {{ReplayEvent::kButton, "PauseButton"},
                      {ReplayEvent::kPauseKey, {}},
                      {ReplayEvent::kResumeKey, {}},
                      {ReplayEvent::kButton, "Booster2Button"}};
    f.push_back(pressed);
    ReplayFrame idle = Idle();
    idle.events = {{ReplayEvent::kResumeKey, {}}};
    f.push_back(idle);
    f.push_back(Idle(0.0f));  // a frame of no time
    return r;
}

// A file with its body changed and its checksum made to fit again: what only the reader's own
// checks can catch.
std::string Resealed(std::string text) {
    text.erase(text.rfind("checksum "));
    return text + ChecksumLine(text);
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(ReplayFileTest, EveryKindOfFrameReadsBackExactly) {
    const Replay r = EveryKindOfFrame();
    const std::string text = WriteReplay(r);
    const ReplayRead read = ReadReplay(text);
    ASSERT_TRUE(read.replay) << read.error;
    EXPECT_EQ(*read.replay, r);
    // and the same text again: nothing is lost or added on the way
    EXPECT_EQ(WriteReplay(*read.replay), text);

    // the text is lines of printable ASCII, for a mail or a test's data folder
    for (const char c : text) ASSERT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7f)) << int(c);

    // a match that never began reads back too
    Replay empty;
    const ReplayRead again = ReadReplay(WriteReplay(empty));
    ASSERT_TRUE(again.replay) << again.error;
    EXPECT_EQ(again.replay->frames.size(), 0u);
    EXPECT_EQ(again.replay->dailyDay, -1);
}

TEST(ReplayFileTest, AMinuteOfPlayTakesAFewKilobytes) {
    struct Case {
        const char* what;
        std::uint16_t (*heading)(int frame);
        std::size_t mostBytes;
    };
    const Case cases[] = {
        {"straight on", [](int) -> std::uint16_t { return 12000; }, 600},
        {"a steady curve", [](int i) { return static_cast<std::uint16_t>(i * 40); }, 600},
        // a hand on the mouse: the turn changes a little every frame
        {"a curve kept adjusted",
         [](int i) {
             return static_cast<std::uint16_t>(20000 + 3000 * std::sin(i * 0.05) +
                                               150 * std::sin(i * 0.37));
         },
         6000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Replay r;
        for (int i = 0; i < 3600; ++i) r.frames.push_back(Steer(c.heading(i), i % 600 < 60));
        const std::string text = WriteReplay(r);
        EXPECT_LE(text.size(), c.mostBytes);
        const ReplayRead read = ReadReplay(text);
        ASSERT_TRUE(read.replay) << read.error;
        EXPECT_EQ(read.replay->frames, r.frames);
    }
}

TEST(ReplayFileTest, AFileThatCannotBeTrustedIsRefusedWithOneLine) {
    const std::string good = WriteReplay(EveryKindOfFrame());
    struct Case {
        const char* what;
        std::string text;
        const char* says;
    };
    const Case cases[] = {
        {"nothing at all", "", "not a replay"},
        {"someone else's file", "{\"PlayerCoins\": 5}\n", "not a replay"},
        {"a newer game's file", Replaced(good, "coilrush-replay 1", "coilrush-replay 2"),
         "newer version"},
        {"a newer game's file, resealed",
         Resealed(Replaced(good, "coilrush-replay 1", "coilrush-replay 17")), "newer version"},
        {"no version", Replaced(good, "coilrush-replay 1", "coilrush-replay x"), "damaged"},
        {"cut before its checksum", good.substr(0, good.rfind("checksum")), "cut short"},
        {"cut inside its checksum", good.substr(0, good.size() - 5), "cut short"},
        {"a changed score", Replaced(good, "score 321", "score 999"), "checksum"},
        {"frames missing, resealed", Resealed(Replaced(good, "frames ", "frames 9")), "damaged"},
        {"a line lost, resealed", Resealed(Replaced(good, "controls touch\n", "")), "damaged"},
        {"an odd clock, resealed", Resealed(Replaced(good, "clock ", "clock 7ff0000000000000 ")),
         "damaged"},
        {"a broken frame line, resealed",
         Resealed(Replaced(good, "\nchecksum", "\n@@@@\nchecksum")), "damaged"},
        {"too large", std::string(Replay::kMaxTextBytes + 1, 'x'), "too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReplayRead read = ReadReplay(c.text);
        EXPECT_FALSE(read.replay);
        EXPECT_NE(read.error.find(c.says), std::string::npos) << read.error;
        EXPECT_EQ(read.error.find('\n'), std::string::npos);
    }
}

TEST(ReplayFileTest, EveryCutAndEveryFlippedByteIsCaught) {
    const std::string good = WriteReplay(EveryKindOfFrame());
    for (std::size_t n = 0; n < good.size(); n += 7) {
        const ReplayRead cut = ReadReplay(good.substr(0, n));
        ASSERT_FALSE(cut.replay) << "cut at " << n;
    }
    for (std::size_t i = 0; i < good.size(); i += 3) {
        std::string flipped = good;
        flipped[i] = static_cast<char>(flipped[i] ^ 0x04);
        const ReplayRead read = ReadReplay(flipped);
        ASSERT_FALSE(read.replay) << "flipped at " << i;
        ASSERT_FALSE(read.error.empty());
    }
}

TEST(ReplayFileTest, AWindowsFrameTimesKeepTheirSumOnTheGrid) {
    FrameTimeRounder rounder;
    // a headless frame is on the grid already
    EXPECT_EQ(rounder.Round(kFrame), kFrame);
    double wanted = kFrame, given = kFrame;
    for (int i = 0; i < 20000; ++i) {
        const float t = 0.0166f + 0.0004f * static_cast<float>(std::sin(i * 1.7));  // jitter
        const float r = rounder.Round(t);
        wanted += t;
        given += r;
        ASSERT_NEAR(std::round(r / kFrameTimeGrid) * kFrameTimeGrid, r, 1e-9);
        ASSERT_NEAR(given, wanted, kFrameTimeGrid);  // the remainder is carried, not lost
    }
}

}  // namespace
}  // namespace Coilrush
