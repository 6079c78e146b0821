/*
 * Runs PreferenceStore against real files in the fixture's folder and checks both what the store
 * answers and what the JSON on disk says. A typical test writes raw bytes or fills a store, saves
 * it, then compares a second store opened on the same path, or the parsed file, with what went in.
 * SaveIfDirty may return before the write is done, so a wait, a Close or the store's destruction
 * comes before its file is read, while the result of Save is read at once. Warnings gather in the
 * shared Engine::Log, so loops that count them clear it between cases.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/progression/PreferenceStore.h"
#include "platform/log/Log.h"
#include "platform/storage/FileStore.h"
#include "tests/progression/PrefsFolder.h"
#include "tests/storage/TempFolder.h"

namespace Coilrush {
namespace {

using namespace std::string_literals;

using Testing::Contains;
using Testing::ReadBack;
using Testing::Warnings;
using Testing::WriteRaw;

// path_ is prefs.json inside folder_, which is why tests that list the folder expect that name.
class PreferenceStoreTest : public Testing::PrefsFolderTest {};

// The values sit at the edges of both types: the int32 limits, an empty text, multi-byte UTF-8,
// characters JSON must escape, and a text of digits that must not come back as a number.
TEST_F(PreferenceStoreTest, ValuesSurviveARestartExactly) {
    const std::vector<std::pair<std::string, int>> ints = {
        {"Lowest", INT_MIN}, {"Highest", INT_MAX},  {"MinusOne", -1},
        {"Zero", 0},         {"PlayerCoins", 5000},
    };
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"Empty", ""},
        {"PlayerName", "Zoë 🐍 蛇"},
        {"Escapes", "quote \" backslash \\ newline \n tab \t bell \x07"},
        {"Looks like a number", "42"},
    };
    nlohmann::json expected = nlohmann::json::object();
    {
        PreferenceStore store;
        store.Open(path_);
        for (const auto& [key, value] : ints) {
            store.SetInt(key, value);
            expected[key] = value;
        }
        for (const auto& [key, value] : strings) {
            store.SetString(key, value);
            expected[key] = value;
        }
        // Nothing waits here: leaving the scope has to finish the write that SaveIfDirty began, or
        // the second store would not find these values.
        store.SaveIfDirty();
        EXPECT_EQ(store.ToJson(), expected);
    }
    PreferenceStore restarted;
    restarted.Open(path_);
    // The fallbacks 7 and "?" are not among the stored values, so a lost key cannot pass for a
    // saved one.
    for (const auto& [key, value] : ints) EXPECT_EQ(restarted.GetInt(key, 7), value) << key;
    for (const auto& [key, value] : strings) EXPECT_EQ(restarted.GetString(key, "?"), value) << key;
    EXPECT_EQ(restarted.ToJson(), expected);
    // Parsing the file without the store catches a writer and a reader that agree with each other
    // on the wrong format.
    EXPECT_EQ(nlohmann::json::parse(ReadBack(path_)), expected);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(PreferenceStoreTest, FileIsSortedIndentedAndReadable) {
    PreferenceStore store;
    store.Open(path_);
    store.SetInt("b", 2);
    store.SetString("a", "Zoë");
    store.SetInt("A", -1);
    store.Save();
    EXPECT_EQ(ReadBack(path_), "{\n  \"A\": -1,\n  \"a\": \"Zoë\",\n  \"b\": 2\n}\n");
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"A", "a", "b"}));
}

TEST_F(PreferenceStoreTest, KeysAreCaseSensitiveAndHoldOneTypeAtATime) {
    {
        PreferenceStore store;
        store.Open(path_);
        store.SetInt("PlayerCoins", 1);
        store.SetInt("playercoins", 2);
        store.SetString("PlayerCoins", "many");  // replaces the int

        // The two spellings are separate keys, so replacing the int under one leaves the 2 under
        // the other alone.
        EXPECT_EQ(store.GetInt("playercoins"), 2);
        EXPECT_EQ(store.GetInt("PlayerCoins", 9), 9);  // read as the other type: the default
        EXPECT_EQ(store.GetString("PlayerCoins"), "many");
        EXPECT_EQ(store.GetString("playercoins", "none"), "none");
        EXPECT_TRUE(store.HasKey("PlayerCoins"));
        EXPECT_FALSE(store.HasKey("PLAYERCOINS"));
        store.Save();
    }

    PreferenceStore restarted;
    restarted.Open(path_);
    EXPECT_EQ(restarted.ToJson(), (nlohmann::json{{"PlayerCoins", "many"}, {"playercoins", 2}}));
    // The game itself put the text there, so reading it as an int is silent. A text found in the
    // file where a number is wanted does log a warning.
    EXPECT_TRUE(Engine::Log::Lines().empty()) << "reads of the other type log nothing";
}

TEST_F(PreferenceStoreTest, OnlyRealChangesMakeTheStoreDirty) {
    struct Case {
        const char* name;
        std::function<void(PreferenceStore&)> change;
        bool dirty;
    };
    // Each change starts from PlayerCoins 5 and PlayerName "You". Type counts as part of the
    // value, so "5" over 5 is a change, and so is storing 0 under an absent key although GetInt
    // would have answered 0 anyway.
    const std::vector<Case> cases = {
        {"same int again", [](PreferenceStore& s) { s.SetInt("PlayerCoins", 5); }, false},
        {"same string again", [](PreferenceStore& s) { s.SetString("PlayerName", "You"); }, false},
        {"new int value", [](PreferenceStore& s) { s.SetInt("PlayerCoins", 6); }, true},
        {"new key", [](PreferenceStore& s) { s.SetInt("Kills", 0); }, true},
        {"int key written as string", [](PreferenceStore& s) { s.SetString("PlayerCoins", "5"); },
         true},
        {"string key written as int", [](PreferenceStore& s) { s.SetInt("PlayerName", 0); }, true},
        {"delete all", [](PreferenceStore& s) { s.DeleteAll(); }, true},
        {"reads only",
         [](PreferenceStore& s) {
             s.GetInt("PlayerCoins");
             // Reading an absent key must not insert it, or a plain read would cause a save.
             s.GetString("Missing");
             s.HasKey("PlayerName");
         },
         false},
    };
    WriteRaw(path_, R"({"PlayerCoins": 5, "PlayerName": "You"})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store is destroyed without Save or Close, and destruction does not write unsaved
        // changes as Close does. The file therefore stays the same starting point for the next
        // case and for the check after the loop.
        PreferenceStore store;
        store.Open(path_);
        // Loading must not count as a change, otherwise the cases that expect a dirty store would
        // pass without testing anything.
        ASSERT_FALSE(store.IsDirty());
        c.change(store);
        EXPECT_EQ(store.IsDirty(), c.dirty);
    }
    // Nothing was saved by the cases themselves: stores are saved by their owner's frame loop.
    EXPECT_EQ(ReadBack(path_), R"({"PlayerCoins": 5, "PlayerName": "You"})");
}

// Totals kept for years (play time in seconds, food eaten) must stop at the int32 limits,
// not wrap round to a negative count.
TEST(PreferenceStoreCounts, AddIntCountsAndStopsAtTheLimits) {
    struct Case {
        const char* name;
        bool stored;
        int start, delta, expected;
    };
    // INT_MAX - 1 plus 5 would be 2147483651, so the sum stops at 2147483647; INT_MIN + 2 minus 10
    // stops at INT_MIN in the same way. The clamped sum must be both returned and stored.
    const Case cases[] = {
        {"missing key starts at zero", false, 0, 3, 3},
        {"plain sum", true, 40, 2, 42},
        {"negative delta", true, 5, -7, -2},
        {"stops at the top", true, INT_MAX - 1, 5, INT_MAX},
        {"stays at the top", true, INT_MAX, 1, INT_MAX},
        {"stops at the bottom", true, INT_MIN + 2, -10, INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store is not opened: without a path it works in memory, which is enough for
        // counting.
        PreferenceStore store;
        // With stored false the key stays absent and start is unused, so AddInt has to begin from
        // zero.
        if (c.stored) store.SetInt("TotalPlayTime", c.start);
        EXPECT_EQ(store.AddInt("TotalPlayTime", c.delta), c.expected);
        EXPECT_EQ(store.GetInt("TotalPlayTime"), c.expected);
    }
}

TEST_F(PreferenceStoreTest, SaveIfDirtyWritesOnceAndDeleteAllLeavesAnEmptyObject) {
    PreferenceStore store;
    store.Open(path_);
    EXPECT_FALSE(Engine::FileExists(path_)) << "opening a missing file creates nothing";
    store.SaveIfDirty();
    EXPECT_FALSE(Engine::FileExists(path_)) << "nothing changed, nothing written";

    store.SetInt("GamesPlayed", 3);
    store.SaveIfDirty();
    // Without this wait the read two lines down could come before the write has reached the disk.
    store.WaitUntilWritten();
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(nlohmann::json::parse(ReadBack(path_)), (nlohmann::json{{"GamesPlayed", 3}}));

    store.DeleteAll();
    store.Save();
    EXPECT_EQ(ReadBack(path_), "{}\n");
    store.Close();
    // An empty object is a valid profile, so reopening it after a reset gives no keys and no
    // warning.
    PreferenceStore restarted;
    restarted.Open(path_);
    EXPECT_TRUE(restarted.Keys().empty());
    EXPECT_TRUE(Warnings().empty());
}

struct WrongTypeCase {
    std::string value;  // as written in the file
    std::string shown;  // as quoted in the warning
};

// JSON scalars that are neither a text nor a whole number within int32. 2147483648 is one above
// INT_MAX and -2147483649 one below INT_MIN. 1e10 is whole but too large, and the warning shows
// the parsed number, hence 10000000000.0 instead of the spelling in the file.
const std::vector<WrongTypeCase>& WrongTypeCases() {
    static const std::vector<WrongTypeCase> cases = {
        {"true", "true"},
        {"null", "null"},
        {"3.5", "3.5"},
        {"2147483648", "2147483648"},
        {"-2147483649", "-2147483649"},
        {"18446744073709551615", "18446744073709551615"},
        {"1e10", "10000000000.0"},
    };
    return cases;
}

TEST_F(PreferenceStoreTest, ValuesOfTheWrongTypeAreIgnoredAndTheRestKept) {
    for (const WrongTypeCase& c : WrongTypeCases()) {
        SCOPED_TRACE(c.value);
        Engine::Log::Clear();
        // The bad value sits between two good keys, so finding both of them shows that loading
        // goes on past it.
        const std::string file =
            R"({"Coins": 12, "GamesPlayed": )" + c.value + R"(, "PlayerName": "Ana"})";
        WriteRaw(path_, file);

        PreferenceStore store;
        store.Open(path_);
        // ToJson leaves the refused value out, although the file still holds it.
        EXPECT_EQ(store.ToJson(), (nlohmann::json{{"Coins", 12}, {"PlayerName", "Ana"}}));
        EXPECT_EQ(store.GetInt("GamesPlayed", -7), -7);
        EXPECT_EQ(Warnings(), std::vector<std::string>{"prefs: \"GamesPlayed\" has value " +
                                                       c.shown + " of the wrong type; ignored"});
        // A bad value is not a damaged file: nothing is moved aside.
        store.Close();
        // Nothing changed, so Close has nothing to write. The byte comparison that follows would
        // notice a save, since saving spreads this one-line text over indented lines.
        EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"prefs.json"});
        EXPECT_EQ(ReadBack(path_), file);
    }
}

// The value may come from a newer build or a hand edit: saving other keys must not erase it.
TEST_F(PreferenceStoreTest, AWrongTypedValueStaysInTheFileUntilTheGameWritesItsKey) {
    for (const WrongTypeCase& c : WrongTypeCases()) {
        SCOPED_TRACE(c.value);
        WriteRaw(path_, R"({"GamesPlayed": 2, "PlayerCoins": )" + c.value + "}");
        // Compared as parsed JSON because the save lays the text out anew and may spell a number
        // such as 1e10 differently.
        const nlohmann::json asWritten = nlohmann::json::parse(ReadBack(path_));
        {
            PreferenceStore store;
            store.Open(path_);
            EXPECT_EQ(store.GetInt("PlayerCoins", 0), 0);
            // To the game a refused key counts as absent, even while its value is carried along
            // for the next save.
            EXPECT_FALSE(store.HasKey("PlayerCoins"));
            store.AddInt("GamesPlayed", 1);
            store.Save();
        }
        nlohmann::json expected = asWritten;
        expected["GamesPlayed"] = 3;
        EXPECT_EQ(nlohmann::json::parse(ReadBack(path_)), expected);

        Engine::Log::Clear();
        PreferenceStore reopened;
        reopened.Open(path_);
        EXPECT_EQ(Warnings().size(), 1u);  // still reported, once per load
        // This run has not read the key before writing it, so the new value may replace the one in
        // the file. After a failed read it would not, as the next test shows.
        reopened.SetInt("PlayerCoins", 40);
        reopened.Save();
        EXPECT_EQ(nlohmann::json::parse(ReadBack(path_)),
                  (nlohmann::json{{"GamesPlayed", 3}, {"PlayerCoins", 40}}));
    }
}

// A value the game could not read is the player's, most likely a hand edit gone wrong: the game
// plays on with the default, but what it then writes under that key (0 coins plus a prize, a
// best score that beats the default) never replaces it in the file, and it says so once. The
// progress reset does replace it, as does a write to a key the game did not read first.
TEST_F(PreferenceStoreTest, AValueTheGameCouldNotReadIsNotReplacedByOneMadeFromTheDefault) {
    // Three kinds of misfit: a text where a number is read, a number where a text is read, and a
    // fraction that fits neither type.
    WriteRaw(
        path_,
        R"({"GamesPlayed": 3, "PlayerCoins": "500", "PlayerName": 12, "SavedBestScore": 2.5})");
    const nlohmann::json asWritten = nlohmann::json::parse(ReadBack(path_));
    {
        PreferenceStore store;
        store.Open(path_);
        // AddInt reads before it writes, so this one call already counts as the failed read: 0 +
        // 50 gives 50 in memory, and from here on "500" is protected in the file.
        EXPECT_EQ(store.AddInt("PlayerCoins", 50), 50) << "a prize on top of the default";
        // The read falls back to 0, which is below 120, so the write really happens and the 2.5
        // has to survive it.
        if (store.GetInt("SavedBestScore") < 120) store.SetInt("SavedBestScore", 120);
        EXPECT_EQ(store.GetString("PlayerName", "You"), "You");
        store.SetString("PlayerName", "Ana");
        store.AddInt("PlayerCoins", 5);
        store.AddInt("GamesPlayed", 1);
        EXPECT_EQ(store.GetInt("PlayerCoins"), 55) << "the run plays on with what it wrote";
        EXPECT_EQ(store.GetString("PlayerName"), "Ana");
        // Repeated saves must not repeat the "stays" lines, which are each counted exactly once
        // below.
        for (int frame = 0; frame < 3; ++frame) store.SaveIfDirty();
        store.Close();
        const auto warnings = Warnings();
        auto said = [&](const std::string& line) {
            return std::count(warnings.begin(), warnings.end(), line);
        };
        EXPECT_EQ(said("prefs: \"PlayerCoins\" holds \"500\" where a number is expected; the "
                       "default is used (the file keeps it)"),
                  1);
        EXPECT_EQ(said("prefs: \"PlayerCoins\" stays \"500\" in the file, which the game could "
                       "not read as a number; this run's changes to it are not saved"),
                  1);
        EXPECT_EQ(said("prefs: \"PlayerName\" stays 12 in the file, which the game could not "
                       "read as a text; this run's changes to it are not saved"),
                  1);
        EXPECT_EQ(said("prefs: \"SavedBestScore\" stays 2.5 in the file, which the game could "
                       "not read as a number; this run's changes to it are not saved"),
                  1);
        // Three "stays" lines, two "holds" lines for PlayerCoins and PlayerName, and one line at
        // load for SavedBestScore, since 2.5 is neither kind of value.
        EXPECT_EQ(warnings.size(), 6u) << "and the three lines of the reads";
    }
    nlohmann::json expected = asWritten;
    expected["GamesPlayed"] = 4;
    EXPECT_EQ(nlohmann::json::parse(ReadBack(path_)), expected);

    {
        PreferenceStore store;
        store.Open(path_);
        // The failed read protects PlayerCoins again in this new run, so the 7 written further
        // down reaches the file because DeleteAll has lifted that protection.
        EXPECT_EQ(store.GetInt("PlayerCoins"), 0);
        store.SetString("PlayerName", "Ana");  // not read by this run: the game's own value
        store.Save();
        EXPECT_EQ(nlohmann::json::parse(ReadBack(path_))["PlayerName"], "Ana");
        store.DeleteAll();  // the progress reset
        store.SetInt("PlayerCoins", 7);
        store.Save();
    }
    // The reset also drops GamesPlayed and the unreadable SavedBestScore, which earlier saves had
    // carried along.
    EXPECT_EQ(nlohmann::json::parse(ReadBack(path_)), (nlohmann::json{{"PlayerCoins", 7}}));
}

// The value decides, not the spelling: a number with a decimal point or an exponent is an int if
// it is whole and within int32. Both limits are included, and -0.0 becomes 0.
TEST_F(PreferenceStoreTest, WholeNumbersWrittenAsFloatsCountAsInts) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"3.0", 3},
        {"-0.0", 0},
        {"1e3", 1000},
        {"2147483647.0", INT_MAX},
        {"-2147483648.0", INT_MIN},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        WriteRaw(path_, R"({"PlayerCoins": )" + text + "}");
        PreferenceStore store;
        store.Open(path_);
        EXPECT_EQ(store.GetInt("PlayerCoins", 77), value);
    }
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(PreferenceStoreTest, DamagedFileIsKeptAsideAndTheGameStartsFromDefaults) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string reasonMentions;
    };
    // The s suffix on the garbage bytes keeps what follows the leading zero byte; as a plain C
    // string the case would be empty and repeat the "empty" one.
    const std::vector<Case> cases = {
        {"garbage bytes", "\x00\xff\xfe\x01garbage"s, "parse error"},
        {"truncated", R"({"PlayerCoins": 120, "PlayerNa)", "parse error"},
        {"empty", "", "parse error"},
        {"a bare string", R"("PlayerCoins")", "not a JSON object but string"},
        // The profile is flat: a nested value is no value of a key, it is damage.
        {"a nested array", R"({"Coins": 12, "GamesPlayed": [1, 2]})",
         "a nested array under \"GamesPlayed\""},
        {"a nested object", R"({"Coins": 12, "GamesPlayed": {"a": 1}})",
         "a nested object under \"GamesPlayed\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Log::Clear();
        WriteRaw(path_, c.bytes);

        PreferenceStore store;
        store.Open(path_);
        EXPECT_TRUE(store.Keys().empty());
        EXPECT_EQ(store.GetInt("PlayerCoins"), 0);

        const auto warnings = Warnings();
        ASSERT_EQ(warnings.size(), 1u);
        const std::string& line = warnings[0];
        // The warning is head, reason, keptMarker, file name and tail in that order, and the
        // checks below cut it apart at these fixed pieces.
        const std::string head = "prefs: \"" + path_ + "\" is damaged (";
        const std::string keptMarker = "), kept as \"";
        const std::string tail = "\"; starting from defaults";
        ASSERT_TRUE(line.starts_with(head)) << line;
        ASSERT_TRUE(line.ends_with(tail)) << line;
        const std::size_t kept = line.find(keptMarker);
        ASSERT_NE(kept, std::string::npos) << line;
        EXPECT_TRUE(Contains(line.substr(head.size(), kept - head.size()), c.reasonMentions))
            << line;
        // Where char is signed, UTF-8 bytes from 0x80 up are negative, so the second condition
        // lets them through and bytes below 0x20 fail.
        for (char ch : line) EXPECT_TRUE(ch >= 0x20 || ch < 0) << "control byte in the log line";

        // The damaged bytes are still there for a person to look at, under the name the log gives.
        const std::size_t nameStart = kept + keptMarker.size();
        // What remains between the marker and the tail is the name: the tail has 25 characters, so
        // in a line of 125 with nameStart at 60 the name is 40 long.
        const std::string keptAs = line.substr(nameStart, line.size() - tail.size() - nameStart);
        EXPECT_TRUE(keptAs.starts_with(path_ + ".damaged-")) << keptAs;
        EXPECT_EQ(ReadBack(keptAs), c.bytes);
        // Open itself puts the empty profile there, before the game has saved anything.
        EXPECT_EQ(ReadBack(path_), "{}\n") << "the real name is never left empty";

        // Play goes on and saves a good file in its place.
        store.SetInt("PlayerCoins", 5);
        store.SaveIfDirty();
        store.WaitUntilWritten();
        PreferenceStore restarted;
        restarted.Open(path_);
        EXPECT_EQ(restarted.GetInt("PlayerCoins"), 5);
        restarted.Close();
        Engine::Log::Clear();
        // The folder is emptied because a good ".previous" left by this case would let the next
        // one recover from it instead of starting from defaults.
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
            std::filesystem::remove(entry.path());
    }
}

TEST_F(PreferenceStoreTest, FailedSaveWarnsOncePerErrorAndRetriesUntilItWorks) {
    // The folder is deliberately not created, so saving fails with a missing directory until the
    // test makes it.
    const std::string folder = folder_.File("not-yet");
    const std::string path = folder + "/prefs.json";
    PreferenceStore store;
    store.Open(path);
    store.SetInt("PlayerCoins", 10);

    // A failed save does not throw; it shows in the dirty flag and the log, so the frame loop can
    // simply go on calling.
    for (int frame = 0; frame < 5; ++frame) EXPECT_NO_THROW(store.SaveIfDirty());
    EXPECT_NO_THROW(store.Save());
    EXPECT_TRUE(store.IsDirty()) << "the write is still owed";
    auto warnings = Warnings();
    ASSERT_EQ(warnings.size(), 1u) << "one warning, not one a frame";
    EXPECT_TRUE(warnings[0].starts_with("prefs: cannot save \"" + path + "\" (")) << warnings[0];
    EXPECT_TRUE(Contains(warnings[0], "No such file or directory")) << warnings[0];

    // A different failure is news and gets its own warning: now a folder stands in the way.
    // (Save tries at once; the frame's saves wait longer after each failure.)
    std::filesystem::create_directories(path + "/in-the-way");
    // Creating the obstacle also created the missing folder, so the first error is gone. The save
    // now gets as far as the rename, which cannot replace a folder with a file. Five identical
    // failures again add a single warning.
    for (int frame = 0; frame < 5; ++frame) store.Save();
    warnings = Warnings();
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_TRUE(Contains(warnings[1], "cannot rename over")) << warnings[1];
    EXPECT_EQ(store.GetInt("PlayerCoins"), 10) << "the value stays readable meanwhile";

    std::filesystem::remove_all(path);
    // Removing the obstacle leaves the parent folder in place, so the value set at the start is
    // written now without being set again.
    store.Save();
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(Warnings().size(), 2u);
    PreferenceStore restarted;
    restarted.Open(path);
    EXPECT_EQ(restarted.GetInt("PlayerCoins"), 10);
}

TEST_F(PreferenceStoreTest, OpeningAnotherFileOrClosingSavesPendingWrites) {
    const std::string other = folder_.File("other.json");
    PreferenceStore store;
    store.Open(path_);
    store.SetInt("First", 1);
    store.Open(other);  // must not lose the write owed to the first file
    // Open replaces the contents in memory, so the first file's keys do not leak into the second.
    EXPECT_TRUE(store.Keys().empty());
    store.SetInt("Second", 2);
    store.Close();
    EXPECT_TRUE(store.Path().empty());
    EXPECT_TRUE(store.Keys().empty());

    EXPECT_EQ(nlohmann::json::parse(ReadBack(path_)), (nlohmann::json{{"First", 1}}));
    EXPECT_EQ(nlohmann::json::parse(ReadBack(other)), (nlohmann::json{{"Second", 2}}));

    // Closed, the store is memory-only: it works, and writes nowhere.
    store.SetString("PlayerName", "Ana");
    store.SaveIfDirty();
    EXPECT_EQ(store.GetString("PlayerName"), "Ana");
    // With no path there is no write to owe, so the store does not stay dirty.
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(folder_.Entries(), (std::vector<std::string>{"other.json", "prefs.json"}));
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(PreferenceStoreTest, ProgramStoreIsOneInstanceThatCanBeReopened) {
    // The instance is shared by the whole program, so the test closes it at the end and leaves no
    // path or keys behind for other users.
    PreferenceStore& store = PreferenceStore::Instance();
    EXPECT_EQ(&store, &PreferenceStore::Instance());
    store.Open(path_);
    store.SetInt("GamesPlayed", 4);
    store.Close();
    store.Open(path_);
    EXPECT_EQ(PreferenceStore::Instance().GetInt("GamesPlayed"), 4);
    store.Close();
}

// The writer saves a large store over and over and is killed with SIGKILL at a different moment
// each round. Whatever the moment, the file must hold one whole version: valid JSON, every key
// from the same save, and never older than a version already seen on disk.
TEST_F(PreferenceStoreTest, WriterKilledAtAnyMomentLeavesAWholeFile) {
    // An entry takes about 120 bytes, so 4000 make roughly 480 kB. Raising the count much further
    // would pass the 1024 kB above which Open refuses a profile.
    constexpr int kKeys = 4000;  // about half a megabyte, so a kill often lands inside a save
    // Round r sleeps r * 2500 microseconds after the child's signal, so the kills are spread from
    // 0 to 27.5 ms.
    constexpr int kRounds = 12;
    // The version and the key are both part of the text, as in "3:12:vvv...", so a value from
    // another save or under the wrong key is noticed.
    auto valueFor = [](int key, int version) {
        return std::to_string(version) + ":" + std::to_string(key) + ":" + std::string(96, 'v');
    };
    auto fill = [&](PreferenceStore& store, int version) {
        store.SetInt("GamesPlayed", version);
        for (int key = 0; key < kKeys; ++key) {
            store.SetString("Key" + std::to_string(key), valueFor(key, version));
        }
    };
    {
        PreferenceStore first;
        first.Open(path_);
        // A whole version 0 is on disk before the first kill, so even a child killed before
        // finishing a save leaves a file to check.
        fill(first, 0);
        first.Save();
    }

    int lastSeen = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The child sends one byte once it has loaded the profile, so the delay is measured from
        // there and not from the fork.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            PreferenceStore writer;
            writer.Open(path_);
            // Counting on from the version on disk keeps versions rising across rounds, which the
            // comparison with lastSeen relies on.
            const int start = writer.GetInt("GamesPlayed");
            (void)!::write(ready[1], "r", 1);
            // The loop has no exit, so the child ends by the kill and does not run on into the
            // parent's checks.
            for (int version = start + 1;; ++version) {
                fill(writer, version);
                writer.Save();
            }
        }
        ::close(ready[1]);
        // The wait is limited to ten seconds, so a child that does not get going cannot hang the
        // test.
        pollfd started{ready[0], POLLIN, 0};
        ::poll(&started, 1, 10000);
        ::close(ready[0]);
        ::usleep(static_cast<useconds_t>(round) * 2500);  // a different moment of the save cycle
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const std::string text = ReadBack(path_);
        // The raw text is checked before a store opens it, because Open would recover from a
        // damaged file and hide the tear.
        ASSERT_TRUE(nlohmann::json::accept(text)) << "torn file, " << text.size() << " bytes";
        Engine::Log::Clear();
        PreferenceStore reader;
        reader.Open(path_);
        EXPECT_TRUE(Warnings().empty());
        const int version = reader.GetInt("GamesPlayed", -1);
        EXPECT_GE(version, lastSeen);
        // One more than kKeys, for GamesPlayed.
        ASSERT_EQ(reader.Keys().size(), static_cast<std::size_t>(kKeys + 1));
        // Mismatches are counted so that a mixed file fails with one message instead of up to
        // 4000.
        int mismatched = 0;
        for (int key = 0; key < kKeys; ++key) {
            if (reader.GetString("Key" + std::to_string(key)) != valueFor(key, version))
                ++mismatched;
        }
        EXPECT_EQ(mismatched, 0) << "keys from another save than version " << version;
        lastSeen = version;
    }
}

}  // namespace
}  // namespace Coilrush
