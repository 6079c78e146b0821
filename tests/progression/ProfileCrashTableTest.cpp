// Every way a save can be cut short, and what the next start of the game finds: a copy of the
// game saves 200 coins over a profile of 100 (whose copy before that held 50) and is killed
// after a step of the save, or meets a disk fault; then a fresh start opens the profile.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "tests/progression/PrefsFolder.h"

namespace Coilrush {
namespace {

using Engine::SaveFault;
using Engine::SaveStep;
using Testing::Warnings;

SaveStep killAt = SaveStep::kStarted;

void KillAtTheChosenStep(SaveStep step, const std::string&) {
    if (step == killAt) ::raise(SIGKILL);
}

struct Row {
    const char* name;
    std::optional<SaveStep> kill;  // the writer dies right after this step of the save
    SaveFault fault;               // or the disk misbehaves during it
    int coinsNextStart;
    std::string warningNextStart;  // the one warning of the next start; empty: none
};

class ProfileCrashTableTest : public Testing::PrefsFolderTest {};

TEST_F(ProfileCrashTableTest, WhatTheNextStartFindsAfterEachWayASaveCanFail) {
    const std::string damaged = "prefs: \"" + path_ + "\" is damaged (";
    const std::vector<Row> rows = {
        {"killed before writing", SaveStep::kStarted, SaveFault::kNone, 100, ""},
        {"killed with the temporary file written", SaveStep::kTempWritten, SaveFault::kNone, 100,
         ""},
        {"killed with the temporary file flushed", SaveStep::kTempFlushed, SaveFault::kNone, 100,
         ""},
        {"killed right after the rename", SaveStep::kRenamed, SaveFault::kNone, 200, ""},
        {"killed with the folder flushed", SaveStep::kFolderFlushed, SaveFault::kNone, 200, ""},
        {"full disk", std::nullopt, SaveFault::kDiskFull, 100, ""},
        {"I/O error on flush", std::nullopt, SaveFault::kIoError, 100, ""},
        {"permission denied", std::nullopt, SaveFault::kPermission, 100, ""},
        {"folder flush fails", std::nullopt, SaveFault::kFolderIoError, 200, ""},
        // A disk that loses half a write and says it kept it all: the file under the real name
        // is torn, and the last good copy costs the player that one save.
        {"short write the disk hid", std::nullopt, SaveFault::kShortWrite, 100, damaged},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
            std::filesystem::remove(entry.path());
        SaveTwoGenerations(50, 100);

        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Engine::Log::SetEcho(false);
            if (row.kill) killAt = *row.kill;
            Engine::SetSaveFaults(
                {row.kill ? KillAtTheChosenStep : nullptr, row.fault, "prefs.json"});
            PreferenceStore store;
            store.Open(path_);
            store.SetInt("PlayerCoins", 200);
            store.Save();
            store.Close();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_EQ(WIFSIGNALED(status), row.kill.has_value());

        Engine::Log::Clear();
        PreferenceStore next;
        next.Open(path_);
        EXPECT_EQ(next.GetInt("PlayerCoins"), row.coinsNextStart);
        const auto warnings = Warnings();
        if (row.warningNextStart.empty()) {
            EXPECT_TRUE(warnings.empty()) << warnings.front();
        } else {
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_TRUE(warnings[0].starts_with(row.warningNextStart)) << warnings[0];
            EXPECT_TRUE(warnings[0].ends_with("; going on from the last good copy \"" + path_ +
                                              ".previous\""))
                << warnings[0];
        }
        next.Close();
        // Nothing the cut-short save left lingers past the next start.
        for (const auto& name : folder_.Entries())
            EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
    }
}

int stepsLeft = 0;

void KillAfterSomeSteps(SaveStep, const std::string&) {
    if (--stepsLeft == 0) ::raise(SIGKILL);
}

// A start that finds the profile damaged keeps a copy of it and puts the last good copy back
// under the real name. Killed after any step of any file it writes on the way, the next start
// still finds the last good state: never a moment without a profile for it to fall back on.
TEST_F(ProfileCrashTableTest, ARecoveryKilledAtAnyStepLeavesTheLastGoodState) {
    const std::string damagedBytes = R"({"PlayerCoins": 100, "PlayerNa)";
    bool finished = false;
    for (int steps = 1; !finished && steps < 40; ++steps) {
        SCOPED_TRACE("killed at step " + std::to_string(steps));
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
            std::filesystem::remove(entry.path());
        SaveTwoGenerations(50, 100);
        Testing::WriteRaw(path_, damagedBytes);

        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Engine::Log::SetEcho(false);
            stepsLeft = steps;
            Engine::SetSaveFaults({KillAfterSomeSteps, SaveFault::kNone, ""});  // every file
            PreferenceStore store;
            store.Open(path_);
            store.Close();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        finished = WIFEXITED(status);

        Engine::Log::Clear();
        PreferenceStore next;
        next.Open(path_);
        EXPECT_EQ(next.GetInt("PlayerCoins"), 50) << "the last good copy";
        for (const std::string& line : Warnings())
            EXPECT_FALSE(line.ends_with("starting from defaults")) << line;
        next.Close();
        int copies = 0;
        for (const auto& name : folder_.Entries()) {
            EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
            if (name.starts_with("prefs.json.damaged-")) {
                ++copies;
                EXPECT_EQ(Testing::ReadBack(folder_.File(name)), damagedBytes) << name;
            }
        }
        EXPECT_GE(copies, finished ? 1 : 0);
    }
    EXPECT_TRUE(finished) << "the recovery ends in a bounded number of steps";
}

}  // namespace
}  // namespace Coilrush
