// --audio-out: a headless run's mixed sound as a WAV file, the same on every run.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/audio/WavFile.h"
#include "tests/audio/MixMeasure.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary so the bytes compare exactly; a file that cannot be opened gives an empty
// string.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The command goes through the shell, which splits the options at spaces. The result is the exit
// code, or -1 when the shell did not exit normally.
int RunGame(const std::string& options) {
    const std::string cmd = std::string(COILRUSH_BINARY) + " " + options + " 2>/dev/null";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class AudioOutTest : public testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder; whatever an earlier process with the same id left there goes first.
        dir_ = fs::path(testing::TempDir()) / ("coilrush-audio-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Prefs() const { return " --prefs " + (dir_ / "p.json").string(); }
    fs::path dir_;
};

TEST_F(AudioOutTest, AHeadlessRunRecordsTheSameSoundEveryTime) {
    std::string bytes[2];
    for (int run = 0; run < 2; ++run) {
        const fs::path wav = dir_ / ("run" + std::to_string(run) + ".wav");
        // The second run must not start from the profile the first one saved, or the two would
        // differ in more than their file names.
        fs::remove(dir_ / "p.json");
        ASSERT_EQ(RunGame("--headless --scene Game --autopilot --seconds 4 --seed 3 --audio-out " +
                          wav.string() + Prefs()),
                  0);
        bytes[run] = ReadAll(wav);
    }
    EXPECT_EQ(bytes[0], bytes[1]) << "the same run records the same sound";
    Engine::WavData w;
    ASSERT_TRUE(Engine::DecodeWav(bytes[0], &w));
    EXPECT_EQ(w.channels, 2);
    EXPECT_EQ(w.sampleRate, 44100);
    // Four seconds of frames, and at most a short fade after the last one.
    EXPECT_GE(w.Frames(), std::size_t(4 * 44100));
    // 4 s at 44100 Hz are 176400 frames; the tenth of a second on top allows 4410 more, so 180810
    // at most.
    EXPECT_LE(w.Frames(), std::size_t(4 * 44100 + 44100 / 10));
    EXPECT_GT(Engine::Testing::PeakOf(w), 0.05f) << "the match music is in it";
    for (const auto& entry : fs::directory_iterator(dir_))
        EXPECT_EQ(entry.path().string().find(".part"), std::string::npos)
            << "left behind: " << entry.path();
}

TEST_F(AudioOutTest, ARecordingThatCannotBeMadeIsRefused) {
    struct Case {
        const char* what;
        std::string options;
        int exitCode;
    };
    // Prefs() is added behind each case, so in the last one the word after --audio-out is --prefs:
    // an option standing where the path belongs.
    const Case cases[] = {
        {"a window run has no recording",
         "--scene Game --seconds 1 --audio-out " + (dir_ / "w.wav").string(), 2},
        {"no such folder", "--headless --seconds 1 --audio-out " + (dir_ / "no/w.wav").string(), 2},
        {"a folder is no file", "--headless --seconds 1 --audio-out " + dir_.string(), 2},
        {"no path", "--headless --seconds 1 --audio-out", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RunGame(c.options + Prefs()), c.exitCode);
        EXPECT_FALSE(fs::exists(dir_ / "w.wav"));
    }
}

}  // namespace
