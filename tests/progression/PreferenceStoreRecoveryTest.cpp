// What the store does with whatever it finds at the profile's path: a profile it can trust, a
// damaged one, or something that is no profile of ours at all.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "tests/progression/PrefsFolder.h"

namespace Coilrush {
namespace {

using namespace std::string_literals;
using Testing::Contains;
using Testing::ReadBack;
using Testing::Warnings;
using Testing::WriteRaw;

class PreferenceRecoveryTest : public Testing::PrefsFolderTest {};

constexpr std::size_t kLongestLogLine = 400;

std::string Nested(const std::string& open, const std::string& close, int depth) {
    std::string text;
    text.reserve(depth * (open.size() + close.size()));
    for (int i = 0; i < depth; ++i) text += open;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

// A file that was read whole and fails as a profile costs at most the last save: the store goes
// on from the copy kept at the save before, says so in one short line, and keeps the damaged
// bytes aside for a person to look at.
TEST_F(PreferenceRecoveryTest, DamagedFileFallsBackToTheLastGoodCopy) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"NaN", R"({"PlayerCoins": NaN})"},
        {"Infinity", R"({"PlayerCoins": Infinity})"},
        {"a number too large for any type", R"({"PlayerCoins": 1e400})"},
        {"a comment", "{\"PlayerCoins\": 200 // the coins\n}"},
        {"trailing garbage", R"({"PlayerCoins": 200} and more)"},
        {"one invalid UTF-8 byte", "{\"PlayerName\": \"Zo\xeb\", \"PlayerCoins\": 200}"},
        {"truncated", R"({"PlayerCoins": 200, "PlayerNa)"},
        {"empty", ""},
        {"nested deep enough to exhaust any stack",
         R"({"PlayerCoins": 200, "Skins": )" + Nested("[", "]", 200000) + "}"},
        {"objects nested as deep", R"({"Skins": )" + Nested(R"({"a": )", "}", 60000) + "}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
            std::filesystem::remove(entry.path());
        SaveTwoGenerations(100, 200);
        WriteRaw(path_, c.bytes);
        Engine::Log::Clear();
        {
            PreferenceStore store;
            store.Open(path_);
            EXPECT_EQ(store.GetInt("PlayerCoins"), 100) << "the generation before the last save";
            const auto warnings = Warnings();
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_TRUE(warnings[0].starts_with("prefs: \"" + path_ + "\" is damaged ("))
                << warnings[0];
            EXPECT_TRUE(warnings[0].ends_with("; going on from the last good copy \"" + path_ +
                                              ".previous\""))
                << warnings[0];
            EXPECT_LT(warnings[0].size(), kLongestLogLine);
            store.Close();
        }
        // The good copy is under the real name again, and the damaged bytes are kept aside.
        EXPECT_EQ(nlohmann::json::parse(ReadBack(path_)), (nlohmann::json{{"PlayerCoins", 100}}));
        int keptAside = 0;
        for (const auto& name : folder_.Entries()) {
            if (!name.starts_with("prefs.json.damaged-")) continue;
            ++keptAside;
            EXPECT_EQ(ReadBack(folder_.File(name)), c.bytes);
        }
        EXPECT_EQ(keptAside, 1);
    }
}

// Whatever the path holds that the game cannot vouch for is never renamed nor written: one line
// says why, the game plays on defaults, and at exit it says the run's progress was not saved.
TEST_F(PreferenceRecoveryTest, WhatIsNotAReadableProfileIsLeftAsItIs) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
        std::string mentions;
        bool needsAnOrdinaryUser = false;  // permissions do not stop the superuser
    };
    const std::vector<Case> cases = {
        {"a folder",
         [](const std::string& p) {
             std::filesystem::create_directory(p);
             WriteRaw(p + "/inside", "keep me");
         },
         "is a folder, not a regular file"},
        {"a pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "is a pipe, not a regular file"},
        {"a link to an endless device",
         [](const std::string& p) { std::filesystem::create_symlink("/dev/full", p); },
         "\"/dev/full\" is a device, not a regular file"},
        {"a file larger than any profile",
         [](const std::string& p) {
             WriteRaw(p, "{\"PlayerName\": \"" + std::string(2 << 20, 'x') + "\"}");
         },
         "is larger than 1024 kB"},
        {"someone else's text",
         [](const std::string& p) { WriteRaw(p, "# ~/.profile\nexport PATH=$HOME/bin:$PATH\n"); },
         "is not a saved profile"},
        // Well-formed JSON that names none of the game's keys is another program's file, however
        // it is nested, even when a nested value happens to use a name the game uses too.
        {"someone else's JSON settings",
         [](const std::string& p) {
             WriteRaw(p,
                      "{\n  \"editor\": {\n    \"tabSize\": 4,\n    \"theme\": \"dark\"\n  },\n"
                      "  \"recent\": [\"a.txt\", \"b.txt\"],\n  \"version\": 3\n}\n");
         },
         "is not a saved profile (a nested object under \"editor\")"},
        {"someone else's JSON with a nested name the game uses",
         [](const std::string& p) { WriteRaw(p, R"({"players": {"PlayerName": "Ana"}})"); },
         "is not a saved profile (a nested object under \"players\")"},
        {"someone else's flat JSON settings",
         [](const std::string& p) { WriteRaw(p, R"({"theme": "dark", "fontSize": 12})"); },
         "is not a saved profile (it holds none of the game's keys)"},
        {"a JSON array", [](const std::string& p) { WriteRaw(p, "[1, 2, 3]"); },
         "is not a saved profile (not a JSON object but array)"},
        {"a file the game may not read",
         [](const std::string& p) {
             WriteRaw(p, R"({"PlayerCoins": 5})");
             ::chmod(p.c_str(), 0);
         },
         "Permission denied", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsAnOrdinaryUser && ::geteuid() == 0) continue;
        const std::string path = folder_.File(std::string("case-") + c.name);
        c.make(path);
        auto snapshot = [&] {
            std::string what =
                std::to_string(static_cast<int>(std::filesystem::symlink_status(path).type()));
            for (const auto& name : folder_.Entries()) what += "|" + name;
            if (std::filesystem::is_regular_file(path) && ::access(path.c_str(), R_OK) == 0)
                what += "|" + ReadBack(path);
            return what;
        };
        const std::string before = snapshot();
        Engine::Log::Clear();

        PreferenceStore store;
        store.Open(path);
        EXPECT_TRUE(store.IsReadOnly());
        EXPECT_EQ(store.GetInt("PlayerCoins", -1), -1);
        auto warnings = Warnings();
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_TRUE(warnings[0].starts_with("prefs: ")) << warnings[0];
        EXPECT_TRUE(Contains(warnings[0], c.mentions)) << warnings[0];
        EXPECT_TRUE(warnings[0].ends_with("; playing on defaults and leaving it as it is"))
            << warnings[0];

        store.SetInt("PlayerCoins", 7);
        EXPECT_EQ(store.GetInt("PlayerCoins"), 7) << "play goes on in memory";
        for (int frame = 0; frame < 3; ++frame) store.SaveIfDirty();
        store.Save();
        store.Close();
        EXPECT_EQ(snapshot(), before);
        warnings = Warnings();
        ASSERT_EQ(warnings.size(), 2u);
        EXPECT_TRUE(warnings[1].starts_with("prefs: this run's progress was NOT saved to \"" +
                                            path + "\" ("))
            << warnings[1];
        std::filesystem::remove_all(path);
    }
}

// A start that finds no usable profile under the real name goes on from the last good copy when
// there is one, and keeps a copy of every damaged text it then writes over.
TEST_F(PreferenceRecoveryTest, AMissingProfileOrTwoDamagedCopiesLoseNothingThatWasThere) {
    const std::string damagedMain = R"({"PlayerCoins": 100, "Pla)";
    const std::string damagedLast = R"({"PlayerCoins": 50, "Sav)";
    struct Case {
        const char* name;
        std::optional<std::string> main;  // nullopt: no file under the real name
        std::string last;                 // in prefs.json.previous
        int coins;                        // what the start plays with
        std::string warningEnd;
        std::vector<std::string> keptAside;  // the damaged copies, by their bytes
    };
    const std::string lastPlace = "\"" + path_ + ".previous\"";
    const std::vector<Case> cases = {
        {"the profile missing beside a good last copy",
         std::nullopt,
         "{\n  \"PlayerCoins\": 50\n}\n",
         50,
         "is missing; going on from the last good copy " + lastPlace,
         {}},
        {"both copies damaged",
         damagedMain,
         damagedLast,
         0,
         "; starting from defaults",
         {damagedLast, damagedMain}},
        {"the profile missing beside a damaged last copy",
         std::nullopt,
         damagedLast,
         0,
         "; starting from defaults",
         {damagedLast}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
            std::filesystem::remove(entry.path());
        if (c.main) WriteRaw(path_, *c.main);
        WriteRaw(path_ + ".previous", c.last);
        Engine::Log::Clear();
        {
            PreferenceStore store;
            store.Open(path_);
            EXPECT_EQ(store.GetInt("PlayerCoins"), c.coins);
            const auto warnings = Warnings();
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_TRUE(warnings[0].ends_with(c.warningEnd)) << warnings[0];
            EXPECT_LT(warnings[0].size(), 2 * kLongestLogLine);
            // The real name holds what this start plays with (if anything), before any save.
            if (c.main || c.coins != 0) {
                EXPECT_EQ(nlohmann::json::parse(ReadBack(path_)).value("PlayerCoins", 0), c.coins);
            }
            // Play goes on over several saves, which rotate the last good copy.
            for (int coins = 1; coins <= 3; ++coins) {
                store.SetInt("PlayerCoins", c.coins + coins);
                store.Save();
            }
        }
        std::vector<std::string> kept;
        for (const auto& name : folder_.Entries()) {
            if (Contains(name, ".damaged-")) kept.push_back(ReadBack(folder_.File(name)));
        }
        std::sort(kept.begin(), kept.end());
        std::vector<std::string> expected = c.keptAside;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(kept, expected);
        EXPECT_EQ(nlohmann::json::parse(ReadBack(path_)).value("PlayerCoins", 0), c.coins + 3);
    }
}

// A profile scrambled near its start, with no last good copy beside it, is still the game's:
// it is damaged, kept aside, and saved again, never taken for someone else's file. At the game's
// own profile path whatever is there is the game's.
TEST_F(PreferenceRecoveryTest, AProfileScrambledNearItsStartIsDamagedNotForeign) {
    std::string written;
    {
        PreferenceStore store;
        store.Open(path_);
        store.SetInt("PlayerCoins", 120);
        store.SetString("PlayerName", "Ana");
        store.Save();
        written = ReadBack(path_);
    }
    struct Case {
        std::string name;
        std::string path;
        std::string bytes;
    };
    std::vector<Case> cases;
    // Every one-bit flip of each of the first five bytes: the brace, the line break, the indent
    // and the first key's opening quote; and the same for the empty profile a reset leaves.
    for (const std::string& profile : {written, std::string("{}\n")}) {
        for (std::size_t at = 0; at < std::min<std::size_t>(5, profile.size() - 1); ++at) {
            for (int bit = 0; bit < 8; ++bit) {
                std::string bytes = profile;
                bytes[at] = static_cast<char>(bytes[at] ^ (1 << bit));
                cases.push_back({"byte " + std::to_string(at) + " bit " + std::to_string(bit) +
                                     " of " + (profile.size() > 3 ? "a profile" : "{}"),
                                 path_, bytes});
            }
        }
    }
    // What elsewhere would be someone else's file is damage at the game's own path.
    ::setenv("XDG_DATA_HOME", folder_.File("data").c_str(), 1);
    const std::string ownPath = PreferenceStore::DefaultPath();
    ::unsetenv("XDG_DATA_HOME");
    cases.push_back({"someone else's text at the game's own path", ownPath,
                     "# notes\nnothing of the game's\n"});
    cases.push_back(
        {"someone else's JSON at the game's own path", ownPath, R"({"editor": {"tabSize": 4}})"});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteRaw(c.path, c.bytes);
        std::filesystem::remove(c.path + ".previous");
        Engine::Log::Clear();
        PreferenceStore store;
        store.Open(c.path);
        EXPECT_FALSE(store.IsReadOnly());
        const auto warnings = Warnings();
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_TRUE(warnings[0].starts_with("prefs: \"" + c.path + "\" is damaged ("))
            << warnings[0];
        EXPECT_TRUE(warnings[0].ends_with("; starting from defaults")) << warnings[0];
        const std::string marker = "kept as \"";
        const std::size_t kept = warnings[0].find(marker);
        ASSERT_NE(kept, std::string::npos) << warnings[0];
        const std::size_t end = warnings[0].find('"', kept + marker.size());
        EXPECT_EQ(ReadBack(warnings[0].substr(kept + marker.size(), end - kept - marker.size())),
                  c.bytes);
        store.SetInt("PlayerCoins", 5);
        store.Save();
        store.Close();
        EXPECT_EQ(nlohmann::json::parse(ReadBack(c.path)), (nlohmann::json{{"PlayerCoins", 5}}));
    }
}

// A player who made the profile private finds every file the game keeps beside it just as
// private: the last good copy, the damaged copies, the lock, and the profile itself.
TEST_F(PreferenceRecoveryTest, EveryFileBesideAPrivateProfileKeepsItsPermissions) {
    for (const mode_t mode : {mode_t{0600}, mode_t{0640}}) {
        SCOPED_TRACE(mode);
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
            std::filesystem::remove(entry.path());
        WriteRaw(path_, R"({"PlayerCoins": 1})");
        ASSERT_EQ(::chmod(path_.c_str(), mode), 0);
        auto modes = [&] {
            std::vector<std::string> wrong;
            for (const auto& name : folder_.Entries()) {
                struct stat info {};
                ::stat(folder_.File(name).c_str(), &info);
                if ((info.st_mode & 0777) != mode) wrong.push_back(name);
            }
            return wrong;
        };
        {
            PreferenceStore store;
            store.Open(path_);
            for (int coins = 2; coins <= 3; ++coins) {
                store.SetInt("PlayerCoins", coins);
                store.Save();
            }
            EXPECT_TRUE(Engine::FileExists(path_ + ".previous"));
            EXPECT_TRUE(Engine::FileExists(path_ + ".lock"));
            EXPECT_EQ(modes(), std::vector<std::string>{}) << "while the game runs";
        }
        WriteRaw(path_, R"({"PlayerCoins": 3, "Pla)");  // the file keeps its mode
        {
            PreferenceStore store;
            store.Open(path_);
            EXPECT_EQ(store.GetInt("PlayerCoins"), 2);
            store.SetInt("PlayerCoins", 4);
            store.Save();
        }
        const auto names = folder_.Entries();
        EXPECT_TRUE(std::any_of(names.begin(), names.end(), [](const std::string& name) {
            return name.starts_with("prefs.json.damaged-");
        }));
        EXPECT_EQ(modes(), std::vector<std::string>{}) << "after a recovery";
    }
}

// A value of the wrong kind costs its key only, says so with a short quote however long the
// value, and stays in the file.
TEST_F(PreferenceRecoveryTest, WrongKindsOfValueWarnOnceWithAShortQuoteAndStayInTheFile) {
    const std::string hugeNumber = "0." + std::string(300000, '1');
    const std::string hugeKey(200000, 'k');
    WriteRaw(path_, R"({"PlayerCoins": "500", "PlayerName": 12, "Huge": )" + hugeNumber + R"(, ")" +
                        hugeKey + R"(": true, "GamesPlayed": 3})");
    const nlohmann::json asWritten = nlohmann::json::parse(ReadBack(path_));
    {
        PreferenceStore store;
        store.Open(path_);
        const auto atOpen = Warnings();
        ASSERT_EQ(atOpen.size(), 2u) << "the two values that are neither number nor text";
        for (const std::string& line : atOpen) {
            EXPECT_LT(line.size(), kLongestLogLine);
            EXPECT_TRUE(line.ends_with(" of the wrong type; ignored")) << line;
        }

        // A text where the game reads a number: the default, and one warning naming both.
        EXPECT_EQ(store.GetInt("PlayerCoins"), 0);
        EXPECT_EQ(store.GetInt("PlayerCoins", 5), 5);
        EXPECT_EQ(store.GetString("PlayerName", "You"), "You");
        EXPECT_EQ(store.GetInt("GamesPlayed"), 3);
        const auto warnings = Warnings();
        ASSERT_EQ(warnings.size(), 4u);
        EXPECT_EQ(warnings[2],
                  "prefs: \"PlayerCoins\" holds \"500\" where a number is expected; the default "
                  "is used (the file keeps it)");
        EXPECT_EQ(warnings[3],
                  "prefs: \"PlayerName\" holds 12 where a text is expected; the default is used "
                  "(the file keeps it)");

        store.AddInt("GamesPlayed", 1);
        store.Save();
    }
    nlohmann::json expected = asWritten;
    expected["GamesPlayed"] = 4;
    EXPECT_EQ(nlohmann::json::parse(ReadBack(path_)), expected);
}

TEST_F(PreferenceRecoveryTest, LeftoversOfInterruptedSavesAreClearedAtStart) {
    const std::vector<std::string> leftovers = {"prefs.json.tmp-12345",
                                                "prefs.json.previous.tmp-7"};
    const std::vector<std::string> others = {"prefs.json.tmp-notes", "other.json.tmp-3",
                                             "prefs.json.damaged-20260101-000000"};
    for (const auto& name : leftovers) WriteRaw(folder_.File(name), "{\"torn");
    for (const auto& name : others) WriteRaw(folder_.File(name), "keep");
    WriteRaw(path_, R"({"PlayerCoins": 5})");

    PreferenceStore store;
    store.Open(path_);
    EXPECT_EQ(store.GetInt("PlayerCoins"), 5);
    store.Close();
    std::vector<std::string> expected = others;
    expected.push_back("prefs.json");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folder_.Entries(), expected);
    EXPECT_TRUE(Warnings().empty());
}

// A player who keeps the profile elsewhere through a link, or private, keeps it that way.
TEST_F(PreferenceRecoveryTest, SavesGoThroughALinkAndKeepThePermissions) {
    struct Case {
        const char* name;
        std::string linkTarget;  // as written in the link
        std::string real;        // the file it leads to
    };
    std::filesystem::create_directory(folder_.File("real"));
    const std::vector<Case> cases = {
        {"relative link", "real/a.json", folder_.File("real/a.json")},
        {"absolute link", folder_.File("real/b.json"), folder_.File("real/b.json")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(path_);
        WriteRaw(c.real, R"({"PlayerCoins": 5})");
        ASSERT_EQ(::chmod(c.real.c_str(), 0600), 0);
        std::filesystem::create_symlink(c.linkTarget, path_);

        PreferenceStore store;
        store.Open(path_);
        EXPECT_EQ(store.GetInt("PlayerCoins"), 5);
        store.SetInt("PlayerCoins", 6);
        store.Close();

        EXPECT_TRUE(std::filesystem::is_symlink(path_));
        EXPECT_EQ(std::filesystem::read_symlink(path_), c.linkTarget);
        EXPECT_EQ(nlohmann::json::parse(ReadBack(c.real)), (nlohmann::json{{"PlayerCoins", 6}}));
        struct stat info {};
        ASSERT_EQ(::stat(c.real.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        EXPECT_TRUE(std::filesystem::exists(c.real + ".previous")) << "beside the real file";
    }
    EXPECT_TRUE(Warnings().empty());
}

}  // namespace
}  // namespace Coilrush
