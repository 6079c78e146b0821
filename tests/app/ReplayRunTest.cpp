// Black-box runs of the binary for replays and the daily arena: a recorded match played back
// by --replay ends on the same snapshot, a replay file that cannot be trusted is refused with
// one line, and --clock-utc's day decides the daily arena whatever else differs.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/FileReaders.h"

namespace {

namespace fs = std::filesystem;

// One run's outcome. The exit code stays -1 unless the command exited normally, so a test
// expecting 0 or 2 also fails on a run ended by a signal.
struct RunResult {
    int exitCode = -1;
    std::string err;
};

class ReplayRun : public ::testing::Test {
  protected:
    // The process id and test name keep tests running side by side out of each other's files.
    // Clearing the folder first matters because ids are reused, and a leftover profile or snapshot
    // would change what a test sees.
    void SetUp() override {
        dir_ = fs::path(testing::TempDir()) /
               ("coilrush-replay-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Goes through the shell, which splits args at spaces, so paths passed in must contain none.
    // Each run truncates stderr.txt, so err holds this run's lines alone.
    RunResult Run(const std::string& args) {
        const std::string errFile = (dir_ / "stderr.txt").string();
        const std::string cmd =
            std::string(COILRUSH_BINARY) + " --headless " + args + " 2>" + errFile;
        const int status = std::system(cmd.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(errFile)};
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    // The arena of a snapshot: what two runs of one match agree on.
    static nlohmann::json Arena(const nlohmann::json& s) {
        nlohmann::json out;
        // A missing key becomes null, so two snapshots that both lack it still compare equal;
        // callers therefore check the scene separately. The snapshot must be a JSON object, since
        // value() throws on other kinds.
        for (const char* key : {"scene", "time", "frames", "match", "snakes", "food", "bots",
                                "leaderboard", "boosters", "camera"})
            out[key] = s.value(key, nlohmann::json());
        return out;
    }

    fs::path dir_;
};

TEST_F(ReplayRun, ARecordedAutopilotMatchReplaysToTheSameFinalSnapshot) {
    const std::string replay = Path("match.replay");
    RunResult rec =
        Run("--scene Game --autopilot --seed 11 --seconds 25 --prefs " + Path("p.json") +
            " --record " + replay + " --state-json " + Path("rec.json"));
    ASSERT_EQ(rec.exitCode, 0) << rec.err;
    const std::string text = ReadText(replay);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    ASSERT_EQ(text.rfind("coilrush-replay 1\n", 0), 0u);
    EXPECT_LT(text.size(), 8000u);  // 25 s of play

    // another seed and no profile: the replay brings what the match needs, and opens none
    RunResult play = Run("--replay " + replay + " --seed 3 --prefs " + Path("untouched.json") +
                         " --state-json " + Path("play.json"));
    ASSERT_EQ(play.exitCode, 0) << play.err;
    const nlohmann::json recorded = ReadJson(Path("rec.json"));
    const nlohmann::json replayed = ReadJson(Path("play.json"));
    EXPECT_EQ(recorded["scene"], "Game");
    EXPECT_GT(recorded["snakes"].size(), 10u);
    EXPECT_EQ(Arena(replayed), Arena(recorded));
    EXPECT_FALSE(fs::exists(Path("untouched.json")));
    const auto& log = replayed["log"];
    // Equal arenas alone don't show that the game itself compared the ending; this log line does.
    EXPECT_NE(std::find_if(log.begin(), log.end(),
                           [](const nlohmann::json& l) {
                               return l.get<std::string>().find("ended as recorded") !=
                                      std::string::npos;
                           }),
              log.end());
}

TEST_F(ReplayRun, ADamagedCutOrNewerReplayIsRefusedWithOneLine) {
    const std::string good = Path("good.replay");
    ASSERT_EQ(
        Run("--scene Game --autopilot --seconds 3 --record " + good + " --prefs " + Path("p.json"))
            .exitCode,
        0);
    const std::string text = ReadText(good);
    // Returns the path so the case table can create its files in place. The temporary stream
    // closes at the end of its statement, so the file is complete before any run opens it.
    auto write = [this](const std::string& name, const std::string& body) {
        std::ofstream(Path(name), std::ios::binary) << body;
        return Path(name);
    };
    // One bit changes in the middle and the length stays the same, which separates this case from
    // the cut file.
    std::string flipped = text;
    flipped[text.size() / 2] ^= 0x20;
    std::string newer = text;
    // 17 is the length of "coilrush-replay 1", so only the version digit changes and the newline
    // after it stays.
    newer.replace(0, 17, "coilrush-replay 9");
    struct Case {
        std::string path;
        const char* says;
    };
    const Case cases[] = {
        {write("flipped.replay", flipped), "damaged"},
        {write("cut.replay", text.substr(0, text.size() / 2)), "cut short"},
        {write("newer.replay", newer), "newer version"},
        {write("empty.replay", ""), "not a replay"},
        {Path("missing.replay"), "no such file"},
        {dir_.string(), "folder"},
    };
    for (const Case& c : cases) {
        const RunResult r = Run("--replay " + c.path + " --state-json " + Path("s.json"));
        EXPECT_EQ(r.exitCode, 2) << c.path;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("--replay"), std::string::npos) << r.err;
    }
    // All the cases share this snapshot path, so one check after the loop covers every refused
    // run.
    EXPECT_FALSE(fs::exists(Path("s.json")));
}

TEST_F(ReplayRun, OneDayPlaysOneDailyArenaWhateverTheSeedAndTheNextDayAnother) {
    // the card's play button, pressed from the menu; the match runs a few seconds
    auto daily = [this](const std::string& clock, int seed, const std::string& name) {
        const RunResult r =
            Run("--scene Menu --seconds 6 --seed " + std::to_string(seed) + " --clock-utc " +
                clock + " --click DailyButton@1 --click DailyPlayButton@1.5 --prefs " +
                Path(name + ".prefs.json") + " --state-json " + Path(name + ".json"));
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return ReadJson(Path(name + ".json"));
    };
    const nlohmann::json morning = daily("2027-01-03T00:00:05Z", 1, "morning");
    const nlohmann::json evening = daily("2027-01-03T23:59:59Z", 99, "evening");
    // Has the morning's seed and comes one second after the evening's clock, so only the change of
    // UTC day can account for a different arena.
    const nlohmann::json tomorrow = daily("2027-01-04T00:00:00Z", 1, "tomorrow");
    // Stops here if the clicks never started a match, as snapshots of two menus could also agree.
    ASSERT_EQ(morning["scene"], "Game");
    EXPECT_EQ(Arena(morning), Arena(evening));
    EXPECT_NE(Arena(morning)["snakes"], Arena(tomorrow)["snakes"]);
    EXPECT_NE(Arena(morning)["food"], Arena(tomorrow)["food"]);

    // the day counts as played: a streak of one, kept under its own keys
    const nlohmann::json prefs = ReadJson(Path("morning.prefs.json"));
    // Days since 1970-01-01: 57 years of 365 days make 20805, 14 leap days bring 20819 for 1
    // January 2027, and two more reach the 3rd.
    EXPECT_EQ(prefs.value("DailyLastDay", 0), 20821);
    EXPECT_EQ(prefs.value("DailyStreak", 0), 1);
}

}  // namespace
