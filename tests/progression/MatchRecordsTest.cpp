// The records of finished matches in the profile: a best per mode that "NEW BEST!" compares
// with, what an older profile without them makes of its first matches, the bounded history of
// matches and days played, and stored values that cannot be right.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/common/MatchData.h"
#include "game/progression/MatchRecords.h"
#include "game/progression/PreferenceStore.h"
#include "platform/log/Log.h"
#include "tests/snakes/SnakeTestScene.h"
#include "tests/storage/TempFolder.h"

namespace Coilrush {
namespace {

using Testing::Warnings;

class MatchRecordsTest : public HeadlessFrame {
  protected:
    static PreferenceStore& Prefs() { return PreferenceStore::Instance(); }
    static bool Play(int mode, int score, int rank = 3, int kills = 0) {
        return StoreMatch(Prefs(), {mode, score, rank, kills, score});
    }
};

// One Big-start match of 100 used to hide the badge in every other mode for good: each mode now
// has its own best, while SavedBestScore stays the best of all of them.
TEST_F(MatchRecordsTest, EachModeEarnsItsOwnNewBestAfterABigStartHundred) {
    for (int mode = kTimedMode; mode <= kEliminationMode; ++mode) {
        SCOPED_TRACE(mode);
        Prefs().DeleteAll();
        ASSERT_TRUE(Play(kBigStartMode, 100)) << "a new profile's first score is a best";
        const bool other = mode != kBigStartMode;
        EXPECT_EQ(Play(mode, 40), other) << "40 after Big Start's 100";
        EXPECT_FALSE(Play(mode, 40)) << "equal is no new best";
        EXPECT_EQ(Play(mode, 41), other);
        EXPECT_EQ(Prefs().GetInt("SavedBestScore"), 100);
        EXPECT_EQ(Prefs().GetInt("ModeBestScore2"), 100);
        EXPECT_EQ(*ReadModeBest(Prefs(), mode), other ? 41 : 100);
        // every other mode is known to have nothing yet, so its first match is a best too
        for (int rest = kTimedMode; rest <= kEliminationMode; ++rest)
            if (rest != mode && rest != kBigStartMode) {
                EXPECT_EQ(*ReadModeBest(Prefs(), rest), 0);
            }
        EXPECT_TRUE(Play(mode, 150)) << "above all bests";
        EXPECT_EQ(Prefs().GetInt("SavedBestScore"), 150);
    }
}

// A profile from before the per-mode bests: its best of all modes came from a mode it never
// named. Its first match in a mode sets that mode's best, and shows the badge only when it beats
// the best the profile knew; later matches compare with the mode's own best.
TEST_F(MatchRecordsTest, AnOlderProfilesFirstMatchInAModeClaimsNoBestItCannotKnow) {
    struct Step {
        int mode;
        int score;
        bool newBest;
        int modeBest;  // stored after the step
        int allBest;
    };
    const std::vector<Step> steps = {
        {kTimedMode, 300, false, 300, 500},    // maybe Timed once made the 500
        {kTimedMode, 320, true, 320, 500},     // above the Timed best now known
        {kTimedMode, 310, false, 320, 500},    //
        {kEndlessMode, 520, true, 520, 520},   // above everything the profile knew
        {kEndlessMode, 510, false, 520, 520},  //
        {kTimedMode, 400, true, 400, 520},     // the Timed record, though below Endless'
    };
    Prefs().SetInt("SavedBestScore", 500);
    Prefs().SetInt("GamesPlayed", 40);
    EXPECT_FALSE(ReadModeBest(Prefs(), kTimedMode).has_value()) << "unknown, not 0";
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "mode " << s.mode << " score " << s.score);
        EXPECT_EQ(Play(s.mode, s.score), s.newBest);
        EXPECT_EQ(ReadModeBest(Prefs(), s.mode), std::optional<int>(s.modeBest));
        EXPECT_EQ(Prefs().GetInt("SavedBestScore"), s.allBest);
    }
    EXPECT_FALSE(ReadModeBest(Prefs(), kEliminationMode).has_value()) << "still never played";
}

TEST(ModeBestRule, ComparesWithTheModesBestWhenKnownAndWithAllModesWhenNot) {
    struct Case {
        std::optional<int> modeBest;
        int allBest;
        int score;
        bool newBest;
    };
    const std::vector<Case> cases = {
        {40, 100, 41, true},    {40, 100, 40, false},           {0, 0, 1, true},
        {0, 0, 0, false},       {std::nullopt, 100, 99, false}, {std::nullopt, 100, 101, true},
        {120, 100, 110, false},  // the mode's best above all: a profile edited by hand
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.modeBest.value_or(-1) << "/" << c.allBest << " " << c.score);
        EXPECT_EQ(IsNewModeBest(c.modeBest, c.allBest, c.score), c.newBest);
    }
}

// The record of a match: the most kills in one match and the longest snake are peaks, the
// history keeps the last 30 matches in order.
TEST_F(MatchRecordsTest, PeaksRiseOnlyAndTheHistoryKeepsTheLastThirtyMatches) {
    StoreMatch(Prefs(), {kEndlessMode, 80, 2, 5, 120});
    StoreMatch(Prefs(), {kTimedMode, 60, 7, 2, 60});
    EXPECT_EQ(Prefs().GetInt("MostKillsInMatch"), 5);
    EXPECT_EQ(Prefs().GetInt("LongestSnake"), 120) << "the snake was longer than its end score";
    EXPECT_EQ(Prefs().GetString("MatchHistory"), "1,80,2,5;0,60,7,2");
    for (int i = 0; i < 40; ++i) StoreMatch(Prefs(), {i % 5, i, 1 + i % 9, i % 4, i});
    const RecordsView v = ReadRecords(Prefs(), 0);
    ASSERT_EQ(v.matches.size(), kKeptMatches);
    EXPECT_EQ(v.matches.front(), (MatchRecord{0, 10, 2, 2}));
    EXPECT_EQ(v.matches.back(), (MatchRecord{4, 39, 4, 3}));
    EXPECT_EQ(v.mostKillsInMatch, 5);
    EXPECT_EQ(v.longestSnake, 120);
}

// Time played goes to the UTC day it was played on; the record holds only the last 14 days.
TEST_F(MatchRecordsTest, PlayTimeIsKeptForTheLastFourteenDays) {
    constexpr std::int64_t kDay = 20454;   // 2026-01-01
    AddPlayTime(Prefs(), kDay - 20, 600);  // long gone by the end
    AddPlayTime(Prefs(), kDay - 13, 60);
    AddPlayTime(Prefs(), kDay - 1, 100);
    AddPlayTime(Prefs(), kDay - 1, 50);
    AddPlayTime(Prefs(), kDay, 30);
    EXPECT_EQ(Prefs().GetString("PlayTimeByDay"), "20441:60;20453:150;20454:30");
    const std::array<int, kKeptDays> window = ReadRecords(Prefs(), kDay).dayPlayTime;
    EXPECT_EQ(window.front(), 60);
    EXPECT_EQ(window[12], 150);
    EXPECT_EQ(window.back(), 30);
    // a day later the oldest falls out of the picture, and of the record at the next write
    EXPECT_EQ(ReadRecords(Prefs(), kDay + 1).dayPlayTime.front(), 0);
    AddPlayTime(Prefs(), kDay + 1, 5);
    EXPECT_EQ(Prefs().GetString("PlayTimeByDay"), "20453:150;20454:30;20455:5");
    // a clock set back hides the days after it rather than counting them
    EXPECT_EQ(ReadRecords(Prefs(), kDay - 1).dayPlayTime.back(), 150);
}

// Values in a profile file that cannot be the game's own are logged with their key and read
// safely; the rest of the profile keeps what it holds, and the file keeps the value the game
// could not read.
TEST(MatchRecordsFile, StoredValuesThatCannotBeRightAreLoggedAndReadSafely) {
    struct Case {
        const char* name;
        const char* json;  // besides the coins
        std::vector<MatchRecord> matches;
        std::optional<int> endlessBest;
        int longest;
        std::vector<std::string> warnings;
    };
    const std::vector<Case> cases = {
        {"a negative best",
         R"("SavedBestScore": 50, "ModeBestScore1": -4)",
         {},
         std::nullopt,
         0,
         {"prefs: \"ModeBestScore1\" -4 out of range, read as no best yet"}},
        {"a best stored as text",
         R"("SavedBestScore": 50, "ModeBestScore1": "lots")",
         {},
         std::nullopt,
         0,
         {"prefs: \"ModeBestScore1\" holds \"lots\" where a number is expected; the default "
          "is used (the file keeps it)"}},
        {"a best of the wrong kind",
         R"("SavedBestScore": 50, "ModeBestScore1": 2.5)",
         {},
         std::nullopt,
         0,
         {"prefs: \"ModeBestScore1\" has value 2.5 of the wrong type; ignored"}},
        {"a negative longest snake",
         R"("LongestSnake": -1)",
         {},
         0,
         0,
         {"prefs: \"LongestSnake\" -1 out of range, using 0"}},
        {"a history stored as a number",
         R"("MatchHistory": 12)",
         {},
         0,
         0,
         {"prefs: \"MatchHistory\" holds 12 where a text is expected; the default is used (the "
          "file keeps it)"}},
        {"bad history entries",
         R"("MatchHistory": "1,40,2,0;junk;9,5,1,1;1,-3,1,1;0,7,0,1;3,12,4,1")",
         {{1, 40, 2, 0}, {3, 12, 4, 1}},
         0,
         0,
         {"prefs: \"MatchHistory\" entry \"junk\" is unreadable or out of range; dropped",
          "prefs: \"MatchHistory\" entry \"9,5,1,1\" is unreadable or out of range; dropped",
          "prefs: \"MatchHistory\" entry \"1,-3,1,1\" is unreadable or out of range; dropped",
          "prefs: \"MatchHistory\" entry \"0,7,0,1\" is unreadable or out of range; dropped"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Log::SetEcho(false);
        Engine::Log::Clear();
        Engine::Testing::TempFolder folder;
        const std::string path = folder.File("prefs.json");
        std::ofstream(path) << "{\"PlayerCoins\": 77, " << c.json << "}";
        PreferenceStore store;
        store.Open(path);
        const RecordsView v = ReadRecords(store, 0);
        EXPECT_EQ(v.modeBests[kEndlessMode], c.endlessBest);
        EXPECT_EQ(v.longestSnake, c.longest);
        EXPECT_EQ(v.matches, c.matches);
        const std::vector<std::string> said = Warnings();
        for (const std::string& w : c.warnings)
            EXPECT_NE(std::find(said.begin(), said.end(), w), said.end()) << w;
        // a match stored over it plays on; the coins are untouched
        StoreMatch(store, {kEndlessMode, 30, 1, 0, 30});
        EXPECT_EQ(store.GetInt("PlayerCoins"), 77);
        EXPECT_EQ(ReadRecords(store, 0).matches.back(), (MatchRecord{kEndlessMode, 30, 1, 0}));
        store.Close();
    }
}

// A bad day entry is dropped, the good ones stay, and the next write mends the text.
TEST_F(MatchRecordsTest, BadDaysOfThePlayTimeAreDroppedAndTheRestKept) {
    Prefs().SetString("PlayTimeByDay", "20454:100;x:y;20453:99999;20452:-1;20454:5;20453:20");
    EXPECT_EQ(ReadRecords(Prefs(), 20454).dayPlayTime.back(), 100);
    EXPECT_EQ(Warnings().size(), 4u);
    AddPlayTime(Prefs(), 20454, 1);
    EXPECT_EQ(Prefs().GetString("PlayTimeByDay"), "20454:101;20453:20");
}

}  // namespace
}  // namespace Coilrush
