// The store's saves: off the frame, newest first, one copy of the game at a time, and plain words
// when they fail.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>

#include "tests/progression/PrefsFolder.h"

namespace Coilrush {
namespace {

using Testing::Contains;
using Testing::ReadBack;
using Testing::Warnings;

class PreferenceWriterTest : public Testing::PrefsFolderTest {};

// Holds the writer inside its first write of the profile until the test opens the gate.
struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
    bool open = false;
    int writes = 0;
} gate;

void HoldTheFirstWrite(Engine::SaveStep step, const std::string&) {
    if (step != Engine::SaveStep::kTempWritten) return;
    std::unique_lock hold(gate.mutex);
    if (++gate.writes > 1) return;
    gate.held = true;
    gate.changed.notify_all();
    gate.changed.wait(hold, [] { return gate.open; });
}

TEST_F(PreferenceWriterTest, FramesGoOnWhileTheDiskIsBusyAndOnlyTheNewestSnapshotIsWritten) {
    gate.held = gate.open = false;
    gate.writes = 0;
    Engine::SetSaveFaults({HoldTheFirstWrite, Engine::SaveFault::kNone, "prefs.json"});
    PreferenceStore store;
    store.Open(path_);
    store.SetInt("PlayerCoins", 1);
    store.SaveIfDirty();
    {
        std::unique_lock hold(gate.mutex);
        gate.changed.wait(hold, [] { return gate.held; });
    }
    // The writer is stuck in the middle of a save; a frame that waited for it would hang here.
    for (int coins = 2; coins <= 30; ++coins) {
        store.SetInt("PlayerCoins", coins);
        store.SaveIfDirty();
        EXPECT_EQ(store.GetInt("PlayerCoins"), coins);
    }
    {
        const std::lock_guard hold(gate.mutex);
        EXPECT_EQ(gate.writes, 1);
        gate.open = true;
    }
    gate.changed.notify_all();
    store.WaitUntilWritten();
    EXPECT_EQ(nlohmann::json::parse(ReadBack(path_)), (nlohmann::json{{"PlayerCoins", 30}}));
    EXPECT_EQ(gate.writes, 2) << "the first save, then one for the 29 frames behind it";
    EXPECT_FALSE(store.IsDirty());
    EXPECT_TRUE(Warnings().empty());
}

// Two copies of the game on one profile: the second says so in one line, plays on, and never
// writes over the first one's progress.
TEST_F(PreferenceWriterTest, ASecondCopyOnTheSameProfileRunsWithoutSaving) {
    struct Case {
        const char* name;
        bool otherProcess;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"another running copy", true, "is in use by another running copy of the game"},
        {"a second store in this copy", false, "is already open in this copy of the game"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int ready[2];
        int done[2];
        ASSERT_EQ(::pipe(ready), 0);
        ASSERT_EQ(::pipe(done), 0);
        PreferenceStore first;
        pid_t child = -1;
        if (c.otherProcess) {
            child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                PreferenceStore holder;
                holder.Open(path_);
                holder.SetInt("PlayerCoins", 5);
                holder.Save();
                (void)!::write(ready[1], "r", 1);
                char byte = 0;
                (void)!::read(done[0], &byte, 1);
                holder.Close();
                ::_exit(0);
            }
            char byte = 0;
            ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        } else {
            first.Open(path_);
            first.SetInt("PlayerCoins", 5);
            first.Save();
        }
        Engine::Log::Clear();

        PreferenceStore second;
        second.Open(path_);
        EXPECT_TRUE(second.IsReadOnly());
        EXPECT_EQ(second.GetInt("PlayerCoins"), 5) << "it still reads the profile";
        EXPECT_EQ(Warnings(), std::vector<std::string>{"prefs: \"" + path_ + "\" " + c.reason +
                                                       "; playing on without saving this run"});
        second.SetInt("PlayerCoins", 999);
        second.SaveIfDirty();
        second.Save();
        second.Close();
        EXPECT_EQ(nlohmann::json::parse(ReadBack(path_)), (nlohmann::json{{"PlayerCoins", 5}}));
        const auto warnings = Warnings();
        ASSERT_EQ(warnings.size(), 2u);
        EXPECT_EQ(warnings[1], "prefs: this run's progress was NOT saved to \"" + path_ + "\" (\"" +
                                   path_ + "\" " + c.reason + ")");

        if (c.otherProcess) {
            (void)!::write(done[1], "d", 1);
            int status = 0;
            ::waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        } else {
            first.Close();
        }
        for (int fd : {ready[0], ready[1], done[0], done[1]}) ::close(fd);
        // Once the first copy is gone, the profile is free again.
        Engine::Log::Clear();
        PreferenceStore later;
        later.Open(path_);
        EXPECT_FALSE(later.IsReadOnly());
        EXPECT_TRUE(Warnings().empty());
    }
}

std::atomic<int> saveAttempts{0};

void CountAttempts(Engine::SaveStep step, const std::string&) {
    if (step == Engine::SaveStep::kStarted) ++saveAttempts;
}

// A save that fails keeps its warning to one line per distinct error, tries again less and less
// often instead of every frame, and the end of the run says plainly whether progress was lost.
TEST_F(PreferenceWriterTest, FailingSavesBackOffAndTheExitSaysWhatWasLost) {
    struct Case {
        const char* name;
        Engine::SaveFault fault;
        int maxAttempts;  // in 600 frames with one change owed
        std::string warning;
        bool lost;
    };
    const std::vector<Case> cases = {
        {"a full disk", Engine::SaveFault::kDiskFull, 12,
         "prefs: cannot save \"" + path_ + "\" (cannot write \"" + path_ + ".tmp-" +
             std::to_string(::getpid()) +
             "\": No space left on device); the disk is full; will retry now and then",
         true},
        {"an I/O error", Engine::SaveFault::kIoError, 12,
         "prefs: cannot save \"" + path_ + "\" (cannot flush \"" + path_ + ".tmp-" +
             std::to_string(::getpid()) + "\": Input/output error); will retry",
         true},
        {"a folder that cannot be flushed", Engine::SaveFault::kFolderIoError, 1,
         "prefs: saved \"" + path_ + "\", but the system could not confirm it is on the disk " +
             "(cannot flush folder \"" + folder_.Path() +
             "\": Input/output error); a power cut now could undo this save",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Log::Clear();
        saveAttempts = 0;
        Engine::SetSaveFaults({CountAttempts, c.fault, "prefs.json"});
        PreferenceStore store;
        store.Open(path_);
        store.SetInt("PlayerCoins", 40);
        for (int frame = 0; frame < 600; ++frame) {
            store.SaveIfDirty();
            store.WaitUntilWritten();  // so each frame sees the outcome of the try before it
        }
        EXPECT_LE(saveAttempts, c.maxAttempts);
        if (c.lost) {
            EXPECT_GE(saveAttempts, 5) << "it does keep trying";
        }
        EXPECT_EQ(Warnings(), std::vector<std::string>{c.warning});
        EXPECT_EQ(store.IsDirty(), c.lost);

        store.Close();
        const auto warnings = Warnings();
        if (c.lost) {
            ASSERT_EQ(warnings.size(), 2u);
            EXPECT_TRUE(warnings[1].starts_with("prefs: this run's progress was NOT saved to \"" +
                                                path_ + "\" (cannot "))
                << warnings[1];
        } else {
            EXPECT_EQ(warnings.size(), 1u);
        }
        Engine::SetSaveFaults({});
        std::filesystem::remove(path_);
    }
}

// Whatever the game saves it must be able to open again: a save that would come out larger than
// a start reads is refused, the file keeps the last save, one line says why, and the exit says
// the run's progress was not saved.
TEST_F(PreferenceWriterTest, ASaveLargerThanAStartReadsIsRefusedAndTheFileKept) {
    std::string compact = R"({"PlayerCoins":1)";
    for (int key = 0; compact.size() + 40 < Engine::kMaxStoredText; ++key)
        compact += ",\"K" + std::to_string(1000000 + key) + "\":1";
    compact += "}";
    struct Case {
        const char* name;
        std::string file;
        std::function<void(PreferenceStore&)> change;
    };
    const std::vector<Case> cases = {
        // Saved one key a line, the same values take a third more room than the file held.
        {"a compact profile just under the limit", compact,
         [](PreferenceStore& s) { s.SetInt("PlayerCoins", 5); }},
        {"a text too long for any profile", R"({"PlayerCoins": 1})",
         [](PreferenceStore& s) {
             s.SetString("PlayerName", std::string(Engine::kMaxStoredText, 'x'));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LE(c.file.size(), Engine::kMaxStoredText);
        Testing::WriteRaw(path_, c.file);
        std::filesystem::remove(path_ + ".previous");
        Engine::Log::Clear();
        {
            PreferenceStore store;
            store.Open(path_);
            ASSERT_FALSE(store.IsReadOnly());
            ASSERT_EQ(store.GetInt("PlayerCoins"), 1);
            c.change(store);
            for (int frame = 0; frame < 120; ++frame) {
                store.SaveIfDirty();
                store.WaitUntilWritten();
            }
            store.Save();
            EXPECT_EQ(ReadBack(path_), c.file) << "the last save is kept";
            EXPECT_TRUE(store.IsDirty());
            EXPECT_EQ(Warnings(), std::vector<std::string>{
                                      "prefs: cannot save \"" + path_ +
                                      "\" (the profile would be larger than the 1024 kB the game "
                                      "reads back; the file keeps the last save); will retry"});
            store.Close();
        }
        const auto warnings = Warnings();
        ASSERT_EQ(warnings.size(), 2u);
        EXPECT_TRUE(warnings[1].starts_with("prefs: this run's progress was NOT saved to \"" +
                                            path_ + "\" (the profile would be larger"))
            << warnings[1];
        // The next start opens it as before.
        Engine::Log::Clear();
        PreferenceStore next;
        next.Open(path_);
        EXPECT_FALSE(next.IsReadOnly());
        EXPECT_EQ(next.GetInt("PlayerCoins"), 1);
        EXPECT_TRUE(Warnings().empty());
    }
}

}  // namespace
}  // namespace Coilrush
