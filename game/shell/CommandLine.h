#pragma once
// The game's command line: run modes for players, tests, benchmarks and soak runs.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Coilrush {

// A scripted press: at game time `seconds`, the visible button of that object name or of that
// called method.
struct ClickRequest {
    std::string name;
    double seconds = 0.0;
    bool operator==(const ClickRequest&) const = default;
};

struct Options {
    bool headless = false;
    std::string scene;              // empty: the normal boot scene
    std::optional<double> seconds;  // game length of a headless run
    std::optional<long> frames;     // or a frame count
    std::optional<std::uint64_t> seed;
    std::string prefsPath;  // empty: the per-user data folder
    std::string stateJsonPath;
    std::string screenshotPath;
    double screenshotAt = 0.0;  // seconds of real time into the run
    std::string audioOutPath;   // the headless run's mixed sound, as a WAV file
    bool autopilot = false;
    bool dev = false;        // development switch ("running inside the editor")
    bool verbose = false;    // every log line on the terminal, not only warnings and errors
    bool touch = false;      // force touch control on a desktop
    bool touchDemo = false;  // with --touch: a pretend finger holds the joystick
    bool fullscreen = false;
    int width = 1280;
    int height = 720;
    std::vector<ClickRequest> clicks;      // --click NAME@SECONDS, in the order given
    std::optional<std::int64_t> clockUtc;  // Unix seconds the wall clock stands at
    std::string recordPath;  // --record: the replay of the run's last match is written here
    std::string replayPath;  // --replay: the run plays this replay instead of a match
    std::string language;  // --lang: a language code for this run, not saved; empty: the profile's
    // --soak: a new match as soon as one ends, memory printed every game minute; an Elimination
    // match that has not ended after soakMatchSeconds of game time is ended by the runner.
    bool soak = false;
    double soakMatchSeconds = 600.0;
    // With a window: quit as soon as the first frame is on screen, printing when that was
    // (the start-up figure).
    bool firstFrame = false;
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error;  // one line; empty when the arguments were good
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);

// A value echoed in a message, written so the message stays one line whatever the value holds:
// line breaks, tabs and other control characters become escapes (\n, \t, \x1b), and so do the
// backslash and the double quote, so the escaped text reads back as exactly one value.
std::string Escaped(std::string_view text);
// The same between double quotes.
std::string Quoted(std::string_view text);
const char* UsageText();

}  // namespace Coilrush
