// Black-box runs of the game binary started the odd ways a shell, a script or a full disk start
// it: closed standard streams, a log reader that quits or stalls, outputs that are no files, a
// file size limit. Whatever happens, the game ends on its own terms: its profile saved, its lock
// let go, and one line on stderr for what went wrong.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/storage/TempFolder.h"
#include "tests/support/FileReaders.h"

namespace {

namespace fs = std::filesystem;

// --verbose: every log line reaches stderr, so the game writes there from its first frame.
constexpr const char* kLongMatch[] = {"--headless", "--scene", "Game",     "--autopilot",
                                      "--seconds",  "100000",  "--verbose"};

class ProcessRun : public ::testing::Test {
  protected:
    // Starts the binary with `args`; `setUp` runs in the child just before the exec, to give it
    // its descriptors and limits. Signals the test process ignores are not passed on.
    pid_t Start(const std::vector<std::string>& args, const std::function<void()>& setUp) {
        const pid_t child = ::fork();
        if (child != 0) return child;
        for (int s : {SIGPIPE, SIGXFSZ, SIGINT, SIGTERM, SIGHUP}) std::signal(s, SIG_DFL);
        setUp();
        std::vector<char*> argv{const_cast<char*>(COILRUSH_BINARY)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(COILRUSH_BINARY, argv.data());
        ::_exit(127);
    }
    static void End(pid_t child) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    static std::vector<std::string> LongMatch(const std::string& prefs) {
        std::vector<std::string> args(std::begin(kLongMatch), std::end(kLongMatch));
        args.insert(args.end(), {"--prefs", prefs});
        return args;
    }
    // The exit code, or -1 when the run was ended by a signal (say which); a run that has not
    // ended after a minute is stuck, and is killed so the test can report it.
    static int Wait(pid_t child, std::string* how = nullptr) {
        int status = 0;
        for (int i = 0; i < 60000; ++i) {
            if (::waitpid(child, &status, WNOHANG) == child) {
                if (WIFEXITED(status)) return WEXITSTATUS(status);
                if (how) *how = "ended by signal " + std::to_string(WTERMSIG(status));
                return -1;
            }
            ::usleep(1000);
        }
        End(child);
        if (how) *how = "stuck: killed after a minute";
        return -1;
    }
    // Once the profile exists the match is under way (the guard only stops a run that never
    // gets there from holding the test).
    bool WaitForFile(const std::string& path) {
        for (int i = 0; i < 60000 && !fs::exists(path); ++i) ::usleep(1000);
        return fs::exists(path);
    }
    // The saved profile is whole and has this match in it, and nothing holds it any more.
    void ExpectProfileSaved(const std::string& prefs) {
        const nlohmann::json saved = ReadJson(prefs);
        ASSERT_TRUE(saved.is_object()) << ReadText(prefs);
        EXPECT_GE(saved.value("GamesPlayed", 0), 1);
        EXPECT_FALSE(fs::exists(prefs + ".lock")) << "the lock was left behind";
    }
    Engine::Testing::TempFolder folder_;
};

TEST_F(ProcessRun, ClosedStandardStreamsAreOpenedOnDevNullBeforeAnyFile) {
    const struct {
        const char* name;
        std::vector<int> closed;
    } cases[] = {
        {"stdin closed", {0}}, {"stdout and stderr closed", {1, 2}}, {"all three", {0, 1, 2}}};
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string prefs = folder_.File("p" + std::to_string(run++) + ".json");
        const pid_t child = Start(LongMatch(prefs), [&] {
            for (int fd : c.closed) ::close(fd);
        });
        if (!WaitForFile(prefs)) {
            End(child);
            ADD_FAILURE() << "the match never got under way";
            continue;
        }
        // The lock and the profile are open by now; none of them took a standard number.
        for (int fd : c.closed) {
            const std::string link = "/proc/" + std::to_string(child) + "/fd/" + std::to_string(fd);
            std::error_code ignored;
            EXPECT_EQ(fs::read_symlink(link, ignored), "/dev/null") << "descriptor " << fd;
        }
        ::kill(child, SIGTERM);
        std::string how;
        EXPECT_EQ(Wait(child, &how), 0) << how;
        ExpectProfileSaved(prefs);
    }
}

// `coilrush ... 2>&1 | head -n 3`: the reader is gone before the game's first line.
TEST_F(ProcessRun, AReaderThatQuitsCostsLinesNotTheMatch) {
    const struct {
        const char* name;
        int stream;
        std::vector<std::string> args;
    } cases[] = {
        {"stderr: the log",
         2,
         {"--headless", "--scene", "Game", "--autopilot", "--seconds", "5", "--verbose"}},
        {"stdout: the soak's minutes",
         1,
         {"--headless", "--scene", "Game", "--autopilot", "--soak", "--seconds", "65"}},
    };
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string prefs = folder_.File("p" + std::to_string(run++) + ".json");
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--prefs", prefs});
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        ::close(pipeFds[0]);
        const pid_t child = Start(args, [&] {
            ::dup2(pipeFds[1], c.stream);
            ::close(pipeFds[1]);
        });
        ::close(pipeFds[1]);
        std::string how;
        EXPECT_EQ(Wait(child, &how), 0) << how;
        ExpectProfileSaved(prefs);
    }
}

// A pager held open, or a pipe nobody reads: the game waits on its log line, and a stop signal
// still ends the run, as the README promises, the profile let go.
TEST_F(ProcessRun, AStopSignalEndsARunWaitingOnAStalledLogReader) {
    const struct {
        const char* name;
        int signal;
    } cases[] = {{"Ctrl+C", SIGINT}, {"kill", SIGTERM}, {"terminal closed", SIGHUP}};
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string prefs = folder_.File("p" + std::to_string(run++) + ".json");
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        // Filled before the game starts: its first log line already has to wait.
        ::fcntl(pipeFds[1], F_SETFL, O_NONBLOCK);
        const std::string block(4096, 'x');
        while (::write(pipeFds[1], block.data(), block.size()) > 0) {
        }
        ::fcntl(pipeFds[1], F_SETFL, 0);
        const pid_t child = Start(LongMatch(prefs), [&] {
            ::dup2(pipeFds[1], 2);
            ::close(pipeFds[0]);
            ::close(pipeFds[1]);
        });
        ::close(pipeFds[1]);
        // The game has started, caught the signal and fallen asleep: waiting on the reader is
        // the only way it can come to sleep here.
        const std::string proc = "/proc/" + std::to_string(child) + "/";
        bool waiting = false;
        for (int i = 0; i < 60000 && !waiting; ++i) {
            const std::string status = ReadText(proc + "status");
            const std::size_t caught = status.find("SigCgt:");
            waiting = ReadText(proc + "comm") == "coilrush\n" &&
                      status.find("State:\tS") != std::string::npos &&
                      caught != std::string::npos &&
                      (std::stoull(status.substr(caught + 7), nullptr, 16) >> (c.signal - 1) & 1);
            if (!waiting) ::usleep(1000);
        }
        if (!waiting) {
            End(child);
            ::close(pipeFds[0]);
            ADD_FAILURE() << "the game never came to wait on its log line";
            continue;
        }
        ::kill(child, c.signal);
        std::string how;
        EXPECT_EQ(Wait(child, &how), 0) << how;
        EXPECT_FALSE(fs::exists(prefs + ".lock")) << "the lock was left behind";
        ::close(pipeFds[0]);
    }
}

// A pipe or a device at an output's path would hold the run for good, or swallow the file: such
// a path is refused as a bad argument, before the run and before the profile is touched.
TEST_F(ProcessRun, AnOutputThatIsNoFileIsRefusedAtOnce) {
    const std::string fifo = folder_.File("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string cases[][2] = {
        {"--state-json", fifo},           {"--screenshot", fifo},
        {"--state-json", "/dev/full"},    {"--screenshot", "/dev/full"},
        {"--state-json", folder_.Path()}, {"--screenshot", folder_.File("no-such-folder/shot.png")},
    };
    for (const auto& [option, path] : cases) {
        SCOPED_TRACE(option + " " + path);
        const std::string prefs = folder_.File("p.json"), err = folder_.File("err.txt");
        std::vector<std::string> args = {"--headless", "--scene", "Game", "--seconds", "2",
                                         "--prefs",    prefs,     option, path};
        if (option == "--screenshot") args.insert(args.end(), {"--at", "1"});
        const pid_t child = Start(args, [&] {
            const int fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(fd, 2);
        });
        std::string how;
        EXPECT_EQ(Wait(child, &how), 2) << how;
        const std::string text = ReadText(err);
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
        EXPECT_NE(text.find(option), std::string::npos) << text;
        EXPECT_FALSE(fs::exists(prefs)) << "the run went ahead";
        EXPECT_TRUE(fs::is_fifo(fifo));
    }
}

// A disk that fills up: here a file size limit no output fits under but the profile does. The
// output is an error, the profile is saved all the same, and no part of an output is left: an
// older file of the same name stays as it was.
TEST_F(ProcessRun, AFailedWriteIsAnErrorAndLeavesNoPartOfTheFile) {
    const struct {
        const char* name;
        std::vector<std::string> output;
        const char* file;
        const char* before;      // the file's contents before the run; null: no file
        bool sizeSignalIgnored;  // started by a parent that ignores SIGXFSZ: only the write fails
    } cases[] = {
        {"screenshot", {"--screenshot", "shot.png", "--at", "1"}, "shot.png", nullptr, false},
        {"screenshot, no size signal",
         {"--screenshot", "shot.png", "--at", "1"},
         "shot.png",
         nullptr,
         true},
        {"snapshot", {"--state-json", "s.json"}, "s.json", nullptr, true},
        {"snapshot over an older one",
         {"--state-json", "s.json"},
         "s.json",
         "{\"older\": 1}\n",
         false},
    };
    constexpr rlim_t kLimit = 8192;  // bytes: the profile is a few hundred
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string prefs = folder_.File("p" + std::to_string(run++) + ".json");
        const std::string file = folder_.File(c.file), err = folder_.File("err.txt");
        fs::remove(file);
        if (c.before) std::ofstream(file) << c.before;
        std::vector<std::string> args = {"--headless", "--scene", "Game", "--seconds",
                                         "1.5",        "--prefs", prefs};
        for (const std::string& a : c.output) args.push_back(a == c.file ? file : a);
        const pid_t child = Start(args, [&] {
            const int fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(fd, 2);
            if (c.sizeSignalIgnored) std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{kLimit, kLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
        std::string how;
        EXPECT_EQ(Wait(child, &how), 1) << how;
        const std::string text = ReadText(err);
        const std::size_t at = text.find("coilrush: cannot write");
        EXPECT_TRUE(at != std::string::npos && text.find('\n', at) == text.size() - 1)
            << "one line, the last: " << text;
        if (c.before)
            EXPECT_EQ(ReadText(file), c.before);
        else
            EXPECT_FALSE(fs::exists(file));
        for (const std::string& name : folder_.Entries())
            EXPECT_EQ(name.find(".part-"), std::string::npos) << name << " was left behind";
        ExpectProfileSaved(prefs);
    }
}

}  // namespace
