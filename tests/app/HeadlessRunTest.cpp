// Black-box runs of the game binary: command line, exit codes, the snapshot and the prefs file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>

#include "game/art/Sounds.h"
#include "game/match/RewardRules.h"
#include "game/progression/WheelRules.h"
#include "tests/support/FileReaders.h"

namespace {

namespace fs = std::filesystem;

// exitCode is -1 for a run that did not exit normally; err holds all that the run wrote to stderr.
struct RunResult {
    int exitCode = -1;
    std::string err;
};

// Gives each test a folder of its own for profiles, snapshots and pictures, and runs the game
// there as a separate process. A profile stays between the runs of one test unless the test
// removes it, and several tests build on that.
class HeadlessRun : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name together keep tests apart, also when several test
        // processes run at once.
        dir_ = fs::path(testing::TempDir()) /
               ("coilrush-run-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Blocks until the game has ended. The shell parses args, so quotes in them work as on a
    // command line, and a path with a space in it would be split. Each run overwrites the stderr
    // file of the run before, so the text is read back here.
    RunResult Run(const std::string& args) {
        std::string errFile = (dir_ / "stderr.txt").string();
        std::string cmd = std::string(COILRUSH_BINARY) + " " + args + " 2>" + errFile;
        int status = std::system(cmd.c_str());
        RunResult r;
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream in(errFile);
        std::stringstream ss;
        ss << in.rdbuf();
        r.err = ss.str();
        return r;
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    fs::path dir_;
};

TEST_F(HeadlessRun, BadArgumentsPrintOneLineAndExitTwo) {
    const std::string prefs = Path("p.json"), shot = Path("shot.png");
    // Some cases join options that are good by themselves: a length given in both seconds and
    // frames, or a picture at 5 s of a run that ends at 1 s. In the quoted cases the shell passes
    // a real line break or escape character on to the game.
    const std::string cases[] = {
        "--bogus", "--seconds", "--seconds -3", "--seconds abc", "--seconds 0x10", "--seed x",
        "--frames 0", "--width 10", "--seconds 1 --frames 2", "--at 1 --seconds 2",
        "--seconds 1 --screenshot " + shot + " --at 5",
        "--width 16384 --height 16384 --screenshot " + shot, "--seconds 1 --prefs --autopilot",
        // a value that breaks the line is echoed escaped
        "--seconds '1\n2'", "--frames '3\x1b[2J'", "--bogus'\n'", "--seconds 1 --scene 'No\nwhere'",
        "--seconds 1 --state-json '" + Path("no\nfolder/s.json") + "'"};
    for (const std::string& args : cases) {
        RunResult r = Run("--headless " + args);
        EXPECT_EQ(r.exitCode, 2) << args;
        // Counting line breaks checks both that something is printed and that the echoed value
        // adds none: '1\n2' echoed raw would make the count two.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
    }
    // refused before anything is written: no picture, no profile named after an option
    EXPECT_FALSE(fs::exists(shot));
    // A relative path, because the game shares this process's working directory: --prefs that took
    // the next option as its file name would have written there.
    EXPECT_FALSE(fs::exists("--autopilot"));
}

// A stop signal ends the run the way closing the window does: the exit is clean and the
// profile is saved.
TEST_F(HeadlessRun, StopSignalsEndTheRunAndSaveTheProfile) {
    const struct {
        const char* name;
        int signal;
    } cases[] = {{"Ctrl+C", SIGINT}, {"kill", SIGTERM}, {"terminal closed", SIGHUP}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each signal needs a profile of its own: the wait below takes the file's existence as the
        // sign that the match is under way, and a file left by the case before would end that wait
        // at once.
        const std::string prefs = Path(std::string("p-") + std::to_string(c.signal) + ".json");
        // Started with fork and exec instead of Run(), which would block until the game ends and
        // would not give its process id. The run is 100000 s long, so in practice only the signal
        // ends it. A failed exec leaves through _exit with 127, so the child never goes on running
        // the tests.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::freopen("/dev/null", "w", stdout);
            ::execl(COILRUSH_BINARY, COILRUSH_BINARY, "--headless", "--scene", "Game",
                    "--autopilot", "--seconds", "100000", "--prefs", prefs.c_str(), nullptr);
            ::_exit(127);
        }
        // The profile is written once the match is under way, well after the handlers are set;
        // the wait is only a guard against a run that never gets there.
        for (int i = 0; i < 60000 && !fs::exists(prefs); ++i) ::usleep(1000);
        // The loop stops after 60000 sleeps of at least 1 ms, so a game that never saves fails
        // here after a minute or a little more.
        ASSERT_TRUE(fs::exists(prefs));
        ::kill(child, c.signal);
        int status = 0;
        // Waits for the child and collects its status. A signal the game did not handle would show
        // here as a death by signal, not as an exit, and fail the next check.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0);
        // A missing key reads as 0 and fails the comparison. The profile was new, so the one match
        // started makes the count 1.
        EXPECT_EQ(ReadJson(prefs).value("GamesPlayed", 0), 1);
    }
}

// The terminal shows warnings and errors only, and every line with --verbose; the snapshot's log
// keeps every line either way.
TEST_F(HeadlessRun, TheTerminalGetsWarningsOnlyUnlessVerboseAndTheLogKeepsEverything) {
    for (const bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "--verbose" : "default");
        const std::string prefs = Path(verbose ? "v.json" : "d.json");
        {
            // Each pass gets a profile of its own with coins to spend, so the second pass does not
            // find the skin already bought by the first. The block closes the file before the game
            // reads it.
            std::ofstream out(prefs);
            out << R"({"PlayerCoins": 1000})";
        }
        const std::string state = Path("state.json");
        RunResult r =
            Run("--headless --scene Skins --seconds 2 --click SkinItem-3@1 --click "
                "Nowhere@1.5 --prefs " +
                prefs + " --state-json " + state + (verbose ? " --verbose" : ""));
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const bool purchaseShown = r.err.find("Purchase command received") != std::string::npos;
        // One comparison covers both passes: the line has to be absent by default and present with
        // --verbose.
        EXPECT_EQ(purchaseShown, verbose) << r.err;
        EXPECT_NE(r.err.find("warning: click: no visible button \"Nowhere\""), std::string::npos)
            << r.err;
        const nlohmann::json s = ReadJson(state);
        bool kept = false;
        // The line has to begin with the words, so a find of 0 is asked for; once one line has
        // matched, the rest are not searched.
        for (const auto& line : s["log"])
            kept = kept || line.get<std::string>().find("Purchase command received") == 0;
        EXPECT_TRUE(kept) << "the log keeps what the terminal leaves out";
    }
}

TEST_F(HeadlessRun, UnknownSceneIsItsOwnError) {
    RunResult r = Run("--headless --scene Nowhere --frames 2 --prefs " + Path("p.json"));
    // Exit code 2 is shared with bad arguments, so the message is checked as well to tell this
    // refusal from the others.
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("unknown scene \"Nowhere\""), std::string::npos) << r.err;
}

// The README's --scene row is what a new player tries first.
TEST_F(HeadlessRun, EverySceneTheReadmeNamesStarts) {
    std::string row;
    std::istringstream readme(ReadText(std::string(COILRUSH_SOURCE_DIR) + "/README.md"));
    // rfind from position 0 asks whether the line starts with the marker. The marker is 18
    // characters long, so substr(18) leaves what follows it in the row; a change to the marker has
    // to change that number too.
    for (std::string line; std::getline(readme, line);)
        if (line.rfind("| `--scene NAME` |", 0) == 0) row = line.substr(18);
    ASSERT_FALSE(row.empty()) << "no --scene row in the README";
    // Takes words of letters alone between backticks, so an option such as `--seed` mentioned in
    // the row is not run as a scene.
    const std::regex named("`([A-Za-z]+)`");
    int scenes = 0;
    for (auto it = std::sregex_iterator(row.begin(), row.end(), named);
         it != std::sregex_iterator(); ++it, ++scenes) {
        const std::string scene = (*it)[1];
        RunResult r = Run("--headless --scene " + scene + " --frames 2 --prefs " + Path("p.json"));
        EXPECT_EQ(r.exitCode, 0) << scene << ": " << r.err;
    }
    // With no names found the loop would check nothing and the test would pass.
    EXPECT_GT(scenes, 0) << row;
}

TEST_F(HeadlessRun, SameSeedWritesIdenticalSnapshots) {
    // The two commands differ in the snapshot's file name and nothing else; both start without a
    // saved profile.
    for (const char* name : {"a", "b"}) {
        fs::remove(Path("p.json"));
        fs::remove(Path("p.json.previous"));  // or the next run goes on from the last copy
        RunResult r = Run("--headless --scene Game --seconds 3 --seed 42 --prefs " +
                          Path("p.json") + " --state-json " + Path(std::string(name) + ".json"));
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }
    std::string a = ReadText(Path("a.json")), b = ReadText(Path("b.json"));
    // Two empty texts would be equal, so the comparison means something only after this check.
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
}

TEST_F(HeadlessRun, PauseButtonHoldsTheMatchWhereItWas) {
    // Paused at 3 s, the match two seconds and six seconds later is the same match.
    nlohmann::json held[2];
    int i = 0;
    for (const char* seconds : {"5", "9"}) {
        fs::remove(Path("p.json"));
        fs::remove(Path("p.json.previous"));  // or the next run goes on from the last copy
        const std::string out = Path(std::string("s") + seconds + ".json");
        RunResult r =
            Run("--headless --scene Game --autopilot --seed 5 --seconds " + std::string(seconds) +
                " --click PauseButton@3 --prefs " + Path("p.json") + " --state-json " + out);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const nlohmann::json s = ReadJson(out);
        ASSERT_TRUE(s.is_object());
        // The whole list is compared, so a second open panel fails here too.
        EXPECT_EQ(s["ui"]["panels"], nlohmann::json::array({"PausePanel"})) << seconds;
        EXPECT_NEAR(s["time"].get<double>(), 3.0, 0.05) << "the game clock stood at the pause";
        // Just the parts that describe the match are compared. The rest of the snapshot, such as
        // its log, is not held to be equal between runs of different length.
        for (const char* key : {"time", "match", "snakes", "food", "bots", "leaderboard", "camera"})
            held[i][key] = s[key];
        ++i;
    }
    // Compared inside EXPECT_TRUE so that a failure prints the message and not both snapshots in
    // full.
    EXPECT_TRUE(held[0] == held[1]) << "the match moved while paused";
}

TEST_F(HeadlessRun, EliminationModeFromPrefsAndGamesPlayedCounts) {
    {
        // The inner block closes the file, and so writes it out, before the game opens it.
        std::ofstream p(Path("p.json"));
        p << R"({"GameModeID": 4, "GamesPlayed": 7})";
    }
    // The second run goes on from the profile the first one saved: the count goes from 7 to 8,
    // then to 9, and the mode has to stay 4 both times.
    for (int run = 1; run <= 2; ++run) {
        RunResult r = Run("--headless --scene Game --seconds 1 --seed 3 --prefs " + Path("p.json") +
                          " --state-json " + Path("s.json"));
        ASSERT_EQ(r.exitCode, 0) << r.err;
        nlohmann::json s = ReadJson(Path("s.json"));
        ASSERT_TRUE(s.is_object());
        const auto& m = s["match"];
        EXPECT_EQ(m["gameModeID"], 4);
        EXPECT_EQ(m["initialSnakeCount"], 80);
        EXPECT_EQ(m["maximumFoods"], 500);
        EXPECT_EQ(m["canRespawnDeadBots"], false);
        EXPECT_EQ(m["canSpawnNewFoodFromPickedupFoods"], false);
        EXPECT_EQ(m["canTurnDeadSnakesIntoGhostfood"], true);
        nlohmann::json saved = ReadJson(Path("p.json"));
        EXPECT_EQ(saved["GamesPlayed"], 7 + run);
        EXPECT_EQ(s["prefs"]["GamesPlayed"], 7 + run);
    }
}

TEST_F(HeadlessRun, DamagedPrefsFileStartsFromDefaults) {
    {
        std::ofstream p(Path("p.json"));
        // Cut off after the opening brace, so it cannot be parsed as JSON.
        p << "{not json";
    }
    RunResult r = Run("--headless --scene Game --frames 5 --prefs " + Path("p.json") +
                      " --state-json " + Path("s.json"));
    // Damage is reported on stderr but is no reason to refuse the run.
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("damaged"), std::string::npos) << r.err;
    nlohmann::json s = ReadJson(Path("s.json"));
    EXPECT_EQ(s["match"]["gameModeID"], 0);
    // The count starts again from nothing, so this one match makes it 1, and the file under the
    // old name is readable again.
    EXPECT_EQ(ReadJson(Path("p.json"))["GamesPlayed"], 1);
    bool keptAside = false;
    // Matches the start of the name, so whatever is added after it does not matter. The damaged
    // file has to survive beside the new profile.
    for (auto& e : fs::directory_iterator(dir_))
        if (e.path().filename().string().find("p.json.damaged") == 0) keptAside = true;
    EXPECT_TRUE(keptAside);
}

TEST_F(HeadlessRun, AutopilotTimedMatchEndsByItsClockAndStoresItsRewards) {
    // The match lasts 120 s, as the stored play time below shows, so 125 s leave 5 s for the
    // game-over panel to appear.
    RunResult r = Run("--headless --scene Game --seconds 125 --seed 1 --autopilot --prefs " +
                      Path("p.json") + " --state-json " + Path("s.json"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    nlohmann::json s = ReadJson(Path("s.json"));
    EXPECT_EQ(s["gameoverPanel"], true);
    // The last step of the clock may pass zero, so the time left need not be exactly 0.
    EXPECT_LE(s["match"]["remainingGameTime"].get<float>(), 0.0f);
    EXPECT_EQ(s["ingameTimerUI"], "");  // the HUD steps aside for the game-over card
    EXPECT_EQ(s["match"]["isGameFinished"], true);
    std::vector<int> ids;
    for (const auto& e : s["sounds"]) ids.push_back(e["id"].get<int>());
    EXPECT_EQ(std::count(ids.begin(), ids.end(), Coilrush::SfxID::kTimerWarning),
              4);  // 10, 3, 2 and 1 s left
    EXPECT_EQ(std::count(ids.begin(), ids.end(), Coilrush::SfxID::kMatchEnd), 1);  // time is up
    EXPECT_EQ(s["prefs"]["TotalPlayTime"], 120);
    EXPECT_FALSE(s["prefs"].contains("CollectedFood"));  // only a death adds it
    for (const auto& snake : s["snakes"]) {
        if (snake["tag"] == "PlayerHead") {
            EXPECT_GT(snake["currentFoodToBodypartCounter"], 0);
        }
    }

    // A fresh profile: the prefs hold exactly this match's rewards, and the panel shows them.
    const nlohmann::json& panel = s["gameover"];
    ASSERT_TRUE(panel.is_object()) << s.dump();
    // The panel shows its numbers as text; the rank is turned back into a number because the
    // rewards depend on it.
    const int rank = std::stoi(panel["rankUI"].get<std::string>());
    const int score = s["match"]["playerScore"].get<int>();
    ASSERT_GE(rank, 1);
    EXPECT_EQ(panel["scoreUI"], std::to_string(score));
    // The coins come from the game's own rule, so they follow a change to it, while the XP is
    // written out: rank 9 expects 50 and "50/200" on the panel, rank 10 expects 60 and "60/200".
    const int coins = Coilrush::PrizeCoins(score, rank);
    const int xp = rank > 9 ? 60 : 50;
    EXPECT_EQ(s["prefs"]["SavedBestScore"], score);
    EXPECT_EQ(s["prefs"]["PlayerCoins"], coins);
    EXPECT_EQ(s["prefs"]["PlayerCurrentXP"], xp);
    EXPECT_EQ(panel["prizeCoinUI"], std::to_string(coins));
    EXPECT_EQ(panel["currentLevelUI"], "1");
    EXPECT_EQ(panel["xpUI"], std::to_string(xp) + "/200");
    // The best before this match was 0, so a score of 0 is no new best.
    EXPECT_EQ(panel["newBestUI"], score > 0);
}

TEST_F(HeadlessRun, PlayerDeathEndsTheMatchAndShowsThePanel) {
    // Without the autopilot the headless pointer rests in the screen's corner: the snake runs
    // off in a straight line until something kills it.
    RunResult r = Run("--headless --scene Game --seconds 40 --seed 1 --prefs " + Path("p.json") +
                      " --state-json " + Path("s.json"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    nlohmann::json s = ReadJson(Path("s.json"));
    EXPECT_EQ(s["gameoverPanel"], true);
    EXPECT_EQ(s["match"]["isGameFinished"], true);
    bool logged = false;
    // The comparison binds tighter than |=, so each step adds whether this line is exactly the
    // message.
    for (const auto& line : s["log"]) logged |= line == "Player is dead & game is over";
    EXPECT_TRUE(logged);
    // The dead player's head has to be gone from the list, unlike after a match that ends by its
    // clock.
    for (const auto& snake : s["snakes"]) EXPECT_NE(snake["tag"], "PlayerHead");
    EXPECT_TRUE(s["prefs"].contains("CollectedFood"));
    // Less than the run's 40 s: the clock of played time stopped at the death, not at the end of
    // the run.
    EXPECT_LT(s["prefs"]["TotalPlayTime"].get<int>(), 40);
}

// A profile whose one Big-start match scored far above anything else: an Endless match on a
// set UTC day stores the Endless best (with its badge) and leaves the best of all modes alone;
// the match and its seconds reach the records, and the menu then shows the Endless best on its
// main screen and the match on the statistics page.
TEST_F(HeadlessRun, PerModeBestsAreStoredAndShownByTheMenuAndTheStatisticsPage) {
    constexpr long long kDay = 20454;  // 2026-01-01
    // Day 20454 times 86400 is 1767225600, the first second of that UTC day. The 600 added put the
    // start at ten past midnight, so the run stays well inside one day.
    const std::string clock = " --clock-utc " + std::to_string(kDay * 86400 + 600);
    {
        std::ofstream p(Path("p.json"));
        // Mode 1 is the Endless match to be played; the 100000 belongs to mode 2. A history entry
        // begins with mode, score and rank, and a semicolon parts it from the next.
        p << R"({"TutorialIsShown": 1, "GameModeID": 1, "SavedBestScore": 100000,
                 "ModeBestScore0": 0, "ModeBestScore1": 0, "ModeBestScore2": 100000,
                 "ModeBestScore3": 0, "ModeBestScore4": 0, "MatchHistory": "2,100000,1,9"})";
    }
    RunResult r = Run("--headless --scene Game --seconds 40 --seed 1 --prefs " + Path("p.json") +
                      clock + " --state-json " + Path("s.json"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    nlohmann::json s = ReadJson(Path("s.json"));
    ASSERT_EQ(s["gameoverPanel"], true);
    const int score = s["match"]["playerScore"].get<int>();
    const int rank = std::stoi(s["gameover"]["rankUI"].get<std::string>());
    // A score of 0 would set no best, and the checks that follow would prove nothing.
    ASSERT_GT(score, 0);
    EXPECT_EQ(s["gameover"]["newBestUI"], true) << "the first Endless score is the Endless best";
    EXPECT_EQ(s["prefs"]["ModeBestScore1"], score);
    // The badge goes by the mode's own best, so it shows although this larger best of all modes
    // stands.
    EXPECT_EQ(s["prefs"]["SavedBestScore"], 100000);
    EXPECT_EQ(s["prefs"]["MatchHistory"],
              "2,100000,1,9;1," + std::to_string(score) + "," + std::to_string(rank) + ",0");
    const int played = s["prefs"]["TotalPlayTime"].get<int>();
    // Day and seconds joined by a colon: 35 s played would be stored as "20454:35".
    EXPECT_EQ(s["prefs"]["PlayTimeByDay"], std::to_string(kDay) + ":" + std::to_string(played));
    EXPECT_GE(s["prefs"]["LongestSnake"].get<int>(), score);

    // Opened on the same profile and the same clock, so the last entry of daySeconds is the day
    // the match was played on.
    r = Run("--headless --scene Menu --seconds 3 --prefs " + Path("p.json") + clock +
            " --click ProfileButton@1 --click StatsButton@1.5 --state-json " + Path("m.json"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    s = ReadJson(Path("m.json"));
    const nlohmann::json& stats = s["stats"];
    EXPECT_EQ(stats["open"], true);
    EXPECT_EQ(stats["tab"], "matches");
    ASSERT_EQ(stats["matches"].size(), 2u);
    // The history runs from old to new: index 0 is the match the profile came with, index 1 the
    // one just played. modeBests is indexed by mode.
    EXPECT_EQ(stats["matches"][1]["score"], score);
    EXPECT_EQ(stats["modeBests"][1], score);
    EXPECT_EQ(stats["modeBests"][2], 100000);
    EXPECT_EQ(stats["modeBests"][0], 0);
    EXPECT_EQ(stats["daySeconds"].back(), played);
    // Keyed by object name, so an object that is not shown reads as an empty text and fails its
    // comparison.
    std::map<std::string, std::string> texts;
    for (const auto& t : s["ui"]["texts"]) texts[t["object"]] = t["text"];
    EXPECT_EQ(texts["PlayerBestScore"], std::to_string(score));
    EXPECT_EQ(texts["PlayerBestMode"], "Endless best");
    EXPECT_EQ(texts["StatsTopScore"], "top 100,000");
}

// A spin from the menu's buttons on a clock past 2038: the time stamp and the prize of the
// slice the snapshot names reach the saved file, and the panel opened 59 minutes later shows
// the minute that is left.
TEST_F(HeadlessRun, WheelSpinSavesItsTimeStampAndPrize) {
    // Midnight UTC on 1 January 2040. It is above 2147483647, the largest signed 32-bit number, so
    // a stamp squeezed into one would come out wrong.
    constexpr long long kJan2040 = 2208988800;
    RunResult r = Run("--headless --scene Menu --clock-utc " + std::to_string(kJan2040) +
                      " --click DisplayWheelOfFortunePanel@1 --click SpinTheWheel@2 --seconds 8"
                      " --prefs " +
                      Path("p.json") + " --state-json " + Path("s.json"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const nlohmann::json wheel = ReadJson(Path("s.json"))["wheel"];
    const nlohmann::json saved = ReadJson(Path("p.json"));
    ASSERT_TRUE(wheel.is_object() && saved.is_object());
    const int slice = wheel["spinResult"].get<int>();
    // Checked before use, because the slice is an index into the slices list further down.
    ASSERT_GE(slice, 0);
    ASSERT_LT(slice, 16);
    EXPECT_EQ(saved["LastSpinTime"], Coilrush::SpinTimeStamp(kJan2040));

    // every key a prize may add to, at its value before the spin (the boot grants 3 boosters)
    std::map<std::string, int> expected = {{"AvailableBoosterByID0", 3},
                                           {"AvailableBoosterByID1", 3},
                                           {"AvailableBoosterByID2", 3},
                                           {"AvailableBoosterByID3", 3},
                                           {"PlayerCoins", 0}};
    // The three coin prizes share one key. A slice type not listed here adds nothing, and every
    // key is then expected at its value from before the spin.
    const std::map<std::string, std::string> keyOfType = {
        {"UnzoomBooster_1x", "AvailableBoosterByID0"},
        {"MagnetBooster_1x", "AvailableBoosterByID1"},
        {"ScoreMultiplierBooster_1x", "AvailableBoosterByID2"},
        {"ExtraSpeedMultiplier_1x", "AvailableBoosterByID3"},
        {"CoinPrize_100x", "PlayerCoins"},
        {"CoinPrize_250x", "PlayerCoins"},
        {"CoinPrize_1000x", "PlayerCoins"},
    };
    const std::string type = wheel["slices"][slice].get<std::string>();
    if (auto it = keyOfType.find(type); it != keyOfType.end())
        expected[it->second] += wheel["prizeValue"].get<int>();
    // All five keys are checked, so a prize paid to the wrong one fails twice: one key is short
    // and another has too much.
    for (const auto& [key, value] : expected)
        EXPECT_EQ(saved.value(key, 0), value) << key << " after winning " << type;

    // 59 * 60 is 3540 s after the spin. Of a cooldown of 3600 s that leaves 60, shown as 00:01:00.
    // The profile is the one the spin was saved in.
    r = Run("--headless --scene Menu --clock-utc " + std::to_string(kJan2040 + 59 * 60) +
            " --click DisplayWheelOfFortunePanel@1 --seconds 2 --prefs " + Path("p.json") +
            " --state-json " + Path("s2.json"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const nlohmann::json later = ReadJson(Path("s2.json"))["wheel"];
    EXPECT_EQ(later["canSpinTheWheel"], false);
    EXPECT_EQ(later["cooldownText"], "NEXT SPIN IN   00:01:00");
}

}  // namespace
