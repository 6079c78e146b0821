#pragma once
// A recorded match as data, and its file. A replay holds what the arena cannot work out for
// itself: the random stream and the clocks at the moment the arena was built and went live,
// the profile the match read, and each frame's length, steering command and button presses.
// The rest follows from the game's rules, so a replay plays the same match again anywhere.
//
// The file is text, so it travels in mail and in the test suite as it is:
//     coilrush-replay 1
//     random 853c49e6748fea9b da3e39cb94b95bdb 853c...  (at the build, then when it went live)
//     clock 40a0000000000000 ...                        (the clocks, as their exact bits)
//     ...                                               (mode, profile, score, end state)
//     frames 3600
//     <the frames, packed and in base64, 76 characters a line>
//     checksum 1f2e3d4c5b6a7988                         (of every byte above this line)
// A reader refuses, with one line, a file that is damaged, cut short, made by a newer game or
// larger than any real match.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Coilrush {

// A press the player made during a frame: a button by its object's name, or a pause key.
struct ReplayEvent {
    enum Kind : std::uint8_t { kButton = 1, kPauseKey = 2, kResumeKey = 3 };
    Kind kind = kButton;
    std::string name;  // kButton only
    bool operator==(const ReplayEvent&) const = default;
};

// One frame of the arena.
struct ReplayFrame {
    float seconds = 0.0f;      // the frame's wall time, as the frame loop was given it
    bool steered = false;      // the snake read a command this frame
    bool noDirection = false;  // ... pointing at the head itself: steer nowhere
    bool boost = false;
    std::uint16_t heading = 0;  // 65536ths of a turn, counter-clockwise from +x
    std::vector<ReplayEvent> events;
    bool operator==(const ReplayFrame&) const = default;
};

// The random stream's whole state.
struct RandomState {
    std::uint64_t state = 0;
    std::uint64_t inc = 0;
    bool operator==(const RandomState&) const = default;
};

// The clocks when the arena went live.
struct ClockState {
    double time = 0.0;
    double unscaledTime = 0.0;
    std::uint64_t frameCount = 0;
    double fixedCarry = 0.0;  // game time waiting for the next physics step
    bool operator==(const ClockState&) const = default;
};

struct Replay {
    static constexpr int kVersion = 1;
    // Two hours of frames at 60 a second: more than any match, less than could hurt.
    static constexpr std::size_t kMaxFrames = 2 * 3600 * 60;
    static constexpr std::size_t kMaxTextBytes = 16u << 20;

    RandomState randomAtBuild;
    RandomState randomAtStart;
    ClockState clock;
    bool touch = false;  // played with the touch controls
    int mode = 0;
    std::int64_t dailyDay = -1;  // the daily arena's day, or -1
    std::string profile;         // the profile as the match read it: one line of JSON
    int score = 0;               // the player's score as the recording ended
    std::string endState;        // a digest of the arena as the recording ended
    std::vector<ReplayFrame> frames;
    bool operator==(const Replay&) const = default;
};

// The file's text.
std::string WriteReplay(const Replay& replay);

struct ReplayRead {
    std::optional<Replay> replay;
    std::string error;  // one line when refused: "damaged", "cut short", "made by a newer..."
};
ReplayRead ReadReplay(std::string_view text);
// The line that closes a file whose other lines are `body`: "checksum <16 hex digits>\n".
std::string ChecksumLine(std::string_view body);

// ---- frame times on a grid ----
// Frame times are kept in 1920ths of a second when they lie on that grid (every headless
// frame does), and whole otherwise. A window's frame times are rounded to it as they come,
// carrying the remainder, so a steady 60 Hz packs into one byte a run of frames.
constexpr double kFrameTimeGrid = 1.0 / 1920.0;
class FrameTimeRounder {
  public:
    float Round(float seconds);

  private:
    double carry_ = 0.0;
};

}  // namespace Coilrush
