/*
 * Tests whole-file reading, atomic replacement, copies of damaged files and the user data folder
 * against real files in a temporary folder. A replacement goes through a second file beside the
 * target, named with the writer's process id, and the tests stop it at different points to check
 * that the target keeps its old content. Folder listings show whether that second file was left
 * behind. Faults that need a file size limit run in a forked child, so the test process keeps its
 * own limits.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/storage/FileStore.h"
#include "tests/storage/TempFolder.h"

namespace Engine {
namespace {

using Testing::TempFolder;
using namespace std::string_literals;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::string ReadBack(const std::string& path) {
    std::string bytes;
    std::string error;
    EXPECT_TRUE(ReadWholeFile(path, &bytes, &error)) << error;
    return bytes;
}

void WriteRaw(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class FileStoreTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(folder_.Path().empty()) << "mkdtemp failed";
        Log::SetEcho(false);
        Log::Clear();
    }

    TempFolder folder_;
};

TEST_F(FileStoreTest, ReplaceWritesExactBytesEachTimeAndLeavesNoTemporaryFile) {
    const std::string path = folder_.File("data.bin");
    // The s suffix keeps the text after the zero byte, which a plain literal would lose. The empty
    // version comes after 3 MiB, so leftover bytes of a longer file would show.
    const std::vector<std::string> versions = {
        "first version",
        "zero \0 byte and \xff\xfe high bytes"s,
        std::string(3 << 20, 'x'),  // larger than one write call takes at once on most systems
        "",
    };
    for (const std::string& contents : versions) {
        std::string error;
        ASSERT_TRUE(AtomicReplaceFile(path, contents, &error)) << error;
        EXPECT_EQ(ReadBack(path), contents);
        EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"data.bin"});
    }
}

TEST_F(FileStoreTest, FailedReplaceKeepsTheFolderAsItWasAndSaysWhy) {
    struct Case {
        const char* name;
        std::string path;
        void (*prepare)(const std::string& path);
        std::string errorMentions;
    };
    // The first case fails when the temporary file is created, so the error names that file; its
    // process id is left off here. In the second a folder with something in it cannot be replaced
    // by a file, and the temporary file has to be cleaned up.
    const std::vector<Case> cases = {
        {"folder missing", folder_.File("missing/data.json"), [](const std::string&) {},
         folder_.File("missing/data.json.tmp-")},
        {"a folder in the way", folder_.File("data.json"),
         [](const std::string& path) {
             std::filesystem::create_directories(path);
             WriteRaw(path + "/inside", "keep me");
         },
         folder_.File("data.json")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare(c.path);
        const auto before = folder_.Entries();
        std::string error;
        EXPECT_FALSE(AtomicReplaceFile(c.path, "new contents", &error));
        EXPECT_TRUE(Contains(error, c.errorMentions)) << error;
        EXPECT_EQ(folder_.Entries(), before);  // no temporary file left behind
    }
    // The listings compare names; this checks that the bytes inside the folder in the way survived
    // too.
    EXPECT_EQ(ReadBack(folder_.File("data.json/inside")), "keep me");
}

// Runs AtomicReplaceFile in a child whose files may not grow past `limit` bytes, so the write of
// the temporary file stops part-way. With the default action of SIGXFSZ the kernel kills the
// writer in the middle of the write, exactly like a crash; with the signal ignored the write
// fails with EFBIG instead. Returns the child's wait status.
int ReplaceInChildWithFileSizeLimit(const std::string& path, const std::string& contents,
                                    rlim_t limit, bool killOnLimit, pid_t* childPid) {
    // A lowered hard limit normally cannot be raised again, so it is set in a child that ends
    // right after.
    const pid_t child = ::fork();
    if (child == 0) {
        // SIGXFSZ dumps core by default; a limit of zero stops that file from being written.
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        const rlimit fileSize{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &fileSize);
        ::signal(SIGXFSZ, killOnLimit ? SIG_DFL : SIG_IGN);
        // The result goes back as the exit code. _exit skips the exit handlers and stream buffers
        // copied from the parent, which would otherwise run or be flushed twice.
        const bool replaced = AtomicReplaceFile(path, contents, nullptr);
        ::_exit(replaced ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    *childPid = child;
    return status;
}

TEST_F(FileStoreTest, WriterKilledInTheMiddleOfWritingLeavesTheOldFileWhole) {
    const std::string path = folder_.File("prefs.json");
    const std::string oldContents = "{\"Version\": 1}\n";
    ASSERT_TRUE(AtomicReplaceFile(path, oldContents, nullptr));
    const std::string newContents(1 << 20, 'n');
    // A quarter of the 1 MiB to be written, so the limit is hit after 262144 bytes.
    constexpr rlim_t kLimit = 256 * 1024;

    pid_t child = 0;
    const int status = ReplaceInChildWithFileSizeLimit(path, newContents, kLimit, true, &child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGXFSZ);

    // The torn temporary file is what the crash left; the real name still holds the old bytes.
    const std::string torn = path + ".tmp-" + std::to_string(child);
    // The name ends in the child's process id; the killed writer had no chance to delete the file.
    ASSERT_TRUE(FileExists(torn));
    EXPECT_EQ(std::filesystem::file_size(torn), kLimit);
    EXPECT_EQ(ReadBack(path), oldContents);

    // And the next writer replaces it as if nothing had happened.
    ASSERT_TRUE(AtomicReplaceFile(path, "{\"Version\": 2}\n", nullptr));
    EXPECT_EQ(ReadBack(path), "{\"Version\": 2}\n");
}

TEST_F(FileStoreTest, WriteErrorPartWayRemovesTheTemporaryFile) {
    const std::string path = folder_.File("prefs.json");
    const std::string oldContents = "{\"Version\": 1}\n";
    ASSERT_TRUE(AtomicReplaceFile(path, oldContents, nullptr));

    pid_t child = 0;
    const int status =
        ReplaceInChildWithFileSizeLimit(path, std::string(1 << 20, 'n'), 256 * 1024, false, &child);
    // With the signal ignored the child lives to see the write fail, so unlike the killed writer
    // it must remove its temporary file and report the error.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << "the replace should have reported the failed write";
    EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"prefs.json"});
    EXPECT_EQ(ReadBack(path), oldContents);
}

TEST_F(FileStoreTest, ReadFailuresNameThePathAndTheReason) {
    struct Case {
        const char* name;
        std::string path;
        bool exists;
        std::string reason;
    };
    std::filesystem::create_directories(folder_.File("a-folder"));
    // A folder exists but cannot be read as a file, so the two calls give different answers for
    // it.
    const std::vector<Case> cases = {
        {"missing", folder_.File("nothing-here"), false, "No such file"},
        {"a folder", folder_.File("a-folder"), true, "Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FileExists(c.path), c.exists);
        std::string out = "untouched";
        std::string error;
        EXPECT_FALSE(ReadWholeFile(c.path, &out, &error));
        EXPECT_EQ(out, "untouched");
        EXPECT_TRUE(Contains(error, "\"" + c.path + "\"")) << error;
        EXPECT_TRUE(Contains(error, c.reason)) << error;
    }
}

TEST_F(FileStoreTest, DamagedFilesAreKeptUnderNamesThatNeverCollide) {
    const std::string path = folder_.File("prefs.json");
    // Eight digits, a dash and six digits, then an optional counter that tells apart copies made
    // within the same second.
    const std::regex stampPattern(R"(\d{8}-\d{6}(-\d+)?)");
    std::vector<std::string> keptNames;
    for (int i = 0; i < 3; ++i) {
        const std::string bytes = "damaged copy " + std::to_string(i);
        WriteRaw(path, bytes);
        std::string error;
        const std::string keptAs = KeepDamagedCopy(path, &error);
        ASSERT_FALSE(keptAs.empty()) << error;
        const std::string prefix = path + ".damaged-";
        ASSERT_TRUE(keptAs.starts_with(prefix)) << keptAs;
        EXPECT_TRUE(std::regex_match(keptAs.substr(prefix.size()), stampPattern)) << keptAs;
        // A copy: the file itself stays under its name until its owner replaces it.
        EXPECT_EQ(ReadBack(path), bytes);
        keptNames.push_back(keptAs);
    }
    // Three in a row usually fall in the same second; each must still keep its own bytes.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ReadBack(keptNames[i]), "damaged copy " + std::to_string(i));
    }

    std::string error;
    // With nothing to copy, the empty name reports the failure and the error text says why.
    EXPECT_EQ(KeepDamagedCopy(folder_.File("never-written"), &error), "");
    EXPECT_TRUE(Contains(error, "No such file")) << error;
}

TEST_F(FileStoreTest, UserDataFolderExistsAndFollowsTheDataHome) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer from getenv; afterwards saved only tells
    // whether the variable was set.
    const std::string savedValue = saved ? saved : "";
    ::setenv("XDG_DATA_HOME", folder_.Path().c_str(), 1);

    const std::string folder = UserDataFolder();

    // Restored before the checks, and unset if it was unset, since that differs from an empty
    // value.
    if (saved) {
        ::setenv("XDG_DATA_HOME", savedValue.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    // The slash rules out a sibling folder whose name merely begins with the same text.
    EXPECT_TRUE(folder.starts_with(folder_.Path() + "/")) << folder;
    EXPECT_NE(folder.back(), '/');
    EXPECT_TRUE(std::filesystem::is_directory(folder)) << folder;
    // The folder is usable for the atomic replace the preferences rely on.
    EXPECT_TRUE(AtomicReplaceFile(folder + "/probe.json", "{}", nullptr));
}

}  // namespace
}  // namespace Engine
