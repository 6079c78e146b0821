/*
 * Turns the program's arguments into an Options value, or into a message about the first thing
 * found wrong with them. One loop reads the options, fetches their values through a shared lambda
 * and checks each value's form and range on the spot. Once all are read, a second stage checks the
 * combinations, so there it makes no difference in which order the options were written. The
 * helpers above it are strict parsers that accept a text only as a whole, and an escaper that
 * keeps quoted input unambiguous in messages.
 */
#include "game/shell/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "game/common/Languages.h"
#include "platform/log/TerminalMarkup.h"
#include "platform/time/UtcClock.h"

namespace Coilrush {
namespace {

constexpr std::int64_t kLastUtcSecond = 253402300799;  // 9999-12-31 23:59:59 UTC

// Seconds are written as plain decimals ("12", "2.5", ".5"): strtod alone would also take hex,
// exponents, "inf" and leading blanks, and "0x10" is never what a player meant by sixteen.
bool ParseDouble(const std::string& s, double& out) {
    // At least one digit and at most one point: "." and "1.2.3" are refused. A sign is refused
    // too, so "-1" fails here, before a caller's range check.
    int digits = 0, points = 0;
    for (char c : s) {
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.')
            ++points;
        else
            return false;
    }
    if (digits == 0 || points > 1) return false;
    out = std::strtod(s.c_str(), nullptr);
    // A long enough row of digits overflows strtod to infinity. The output is written even then,
    // so callers must test the result before using it.
    return std::isfinite(out);
}

// "--autopilot" after "--prefs" is a forgotten value, not a file name; "-1" is still a number
// for the range checks to refuse.
bool LooksLikeOption(const std::string& s) {
    // "-h" and "--" count as options; "-", "-1" and "-.5" do not and are passed on as values.
    return s.size() >= 2 && s[0] == '-' &&
           (s[1] == '-' || std::isalpha(static_cast<unsigned char>(s[1])));
}

// Six significant digits without trailing zeros: 600.0 gives "600" and 2.50 gives "2.5".
std::string FormatSeconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", s);
    return buf;
}

// A picture this large takes gigabytes and most of a minute to draw.
constexpr long long kMaxScreenshotPixels = 4096LL * 4096LL;
// A recording is held in memory until the run ends (1.27 GB an hour of float stereo), so a
// run that would outgrow a phone-sized machine's memory, or never end, is refused up front.
constexpr double kMaxRecordedSeconds = 600.0;

// Reads a whole decimal number into T. from_chars skips no blanks and takes no "+", reports a
// number too big for T as an error, and takes a minus only when T is signed. It stops quietly at
// the first foreign character, so the end pointer is compared as well: "12x" would otherwise pass
// as 12.
template <class T>
bool ParseInteger(const std::string& s, T& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

std::string Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // the backslash and the quote too, so the escaped text reads back as exactly one value
        if (c == '\\' || c == '"') out += '\\';
        Engine::AppendShownCharacter(out, c);
    }
    return out;
}

std::string Quoted(std::string_view text) {
    // append, not literal + temporary: GCC 12 warns falsely on that (-Wrestrict)
    return std::string("\"").append(Escaped(text)).append("\"");
}

const char* UsageText() {
    return "usage: coilrush [--headless] [--scene NAME] [--seconds S | --frames N] [--seed N]\n"
           "                [--prefs PATH] [--state-json OUT] [--screenshot PATH --at SECONDS]\n"
           "                [--audio-out PATH.wav]\n"
           "                [--autopilot] [--dev] [--verbose] [--touch] [--touch-demo] "
           "[--fullscreen]\n"
           "                [--width W --height H]\n"
           "                [--click NAME@SECONDS]... [--clock-utc DAY|TIME|SECONDS] [--lang "
           "CODE]\n"
           "                [--soak [--soak-match SECONDS]] [--first-frame]\n"
           "                [--record PATH | --replay PATH]\n"
           "Seconds are plain decimals (2.5). A value may also be written --option=VALUE, and "
           "must\n"
           "be when it starts with '-' (--prefs=-odd.json). A screenshot is at most 4096x4096 and\n"
           "its --at lies within the run. --audio-out records a --headless run's sound.\n";
}

// The first error ends the reading. Options read before it stay filled in beside the error, so a
// caller must look at the error first. A repeated option overwrites its earlier value, except
// --click, which adds to a list.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    // The option being read, and the option found where its value should be.
    std::string a, optionAsValue;
    // When a value was missing because an option stood in its place, this message replaces the one
    // passed in: "--prefs --autopilot" is reported as --prefs getting the option "--autopilot",
    // not as a missing path.
    auto fail = [&](std::string msg) {
        if (!optionAsValue.empty())
            msg = "coilrush: " + a + " needs a value, got the option " + Quoted(optionAsValue) +
                  " (write " + a + "=" + Escaped(optionAsValue) +
                  " for a value that starts with -)";
        r.error = std::move(msg);
        return r;
    };
    // Records that --at was given, which the stored time cannot tell, since 0 is a valid moment
    // too.
    bool atGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // "--prefs=--odd" gives a value that starts like an option.
        a = args[i];
        std::optional<std::string> attached;
        // Splits at the first "=", so "--prefs=a=b" gives the option --prefs and the value "a=b".
        // "--prefs=" attaches an empty value, which still counts as given; that is why the path
        // options also test for an empty text.
        if (const std::size_t eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
            attached = a.substr(eq + 1);
            a.erase(eq);
        }
        // Fetches the current option's value: the attached one if there is one, otherwise the next
        // argument, which the loop then skips. Taking the attached value clears it, and the check
        // at the end of the loop relies on that. On failure the output is left alone, so messages
        // then quote an empty text.
        auto value = [&](std::string& out) -> bool {
            if (attached) {
                out = *attached;
                attached.reset();
                return true;
            }
            if (i + 1 >= args.size()) return false;
            if (LooksLikeOption(args[i + 1])) {
                optionAsValue = args[i + 1];
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--autopilot") {
            o.autopilot = true;
        } else if (a == "--dev") {
            o.dev = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--touch") {
            o.touch = true;
        } else if (a == "--touch-demo") {
            // The demo turns on touch as well, so --touch need not be given with it.
            o.touch = true;
            o.touchDemo = true;
        } else if (a == "--soak") {
            o.soak = true;
        } else if (a == "--soak-match") {
            double d = 0;
            if (!value(v) || !ParseDouble(v, d) || d < 10 || d > 1e6)
                return fail("coilrush: --soak-match needs a number of seconds from 10, got " +
                            Quoted(v));
            o.soakMatchSeconds = d;
        } else if (a == "--first-frame") {
            o.firstFrame = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--scene") {
            if (!value(v) || v.empty()) return fail("coilrush: --scene needs a scene name");
            o.scene = v;
        } else if (a == "--seconds") {
            double d = 0;
            if (!value(v) || !ParseDouble(v, d) || d <= 0 || d > 1e7)
                return fail("coilrush: --seconds needs a positive number of seconds, got " +
                            Quoted(v));
            o.seconds = d;
        } else if (a == "--frames") {
            long n = 0;
            if (!value(v) || !ParseInteger(v, n) || n <= 0)
                return fail("coilrush: --frames needs a positive whole number, got " + Quoted(v));
            o.frames = n;
        } else if (a == "--lang") {
            // Null stands for a missing value and for an unknown language alike, so one check
            // covers both. The code from the language table is stored, not the text as typed.
            const Language* lang = value(v) ? FindLanguage(v) : nullptr;
            if (!lang)
                return fail("coilrush: --lang needs one of " + LanguageCodes() + ", got " +
                            Quoted(v));
            o.language = lang->code;
        } else if (a == "--seed") {
            // Being unsigned, this makes ParseInteger refuse "-1", which LooksLikeOption lets
            // through as a value.
            std::uint64_t n = 0;
            if (!value(v) || !ParseInteger(v, n))
                return fail("coilrush: --seed needs a whole number >= 0, got " + Quoted(v));
            o.seed = n;
        } else if (a == "--prefs") {
            if (!value(v) || v.empty()) return fail("coilrush: --prefs needs a file path");
            o.prefsPath = v;
        } else if (a == "--state-json") {
            if (!value(v) || v.empty()) return fail("coilrush: --state-json needs a file path");
            o.stateJsonPath = v;
        } else if (a == "--audio-out") {
            if (!value(v) || v.empty()) return fail("coilrush: --audio-out needs a WAV path");
            o.audioOutPath = v;
        } else if (a == "--record") {
            if (!value(v) || v.empty()) return fail("coilrush: --record needs a file path");
            o.recordPath = v;
        } else if (a == "--replay") {
            if (!value(v) || v.empty()) return fail("coilrush: --replay needs a replay file");
            o.replayPath = v;
        } else if (a == "--screenshot") {
            if (!value(v) || v.empty()) return fail("coilrush: --screenshot needs a PNG path");
            o.screenshotPath = v;
        } else if (a == "--at") {
            double d = 0;
            if (!value(v) || !ParseDouble(v, d) || d < 0 || d > 1e6)
                return fail("coilrush: --at needs a number of seconds >= 0, got " + Quoted(v));
            o.screenshotAt = d;
            atGiven = true;
        } else if (a == "--click") {
            // The last "@" separates name and time, so a name may hold one itself: "a@b@2" presses
            // "a@b" at 2 s. An empty name is refused, and so is an empty time, because ParseDouble
            // wants a digit.
            const std::size_t at = value(v) ? v.rfind('@') : std::string::npos;
            double d = 0;
            if (at == std::string::npos || at == 0 || !ParseDouble(v.substr(at + 1), d) || d < 0 ||
                d > 1e6)
                return fail("coilrush: --click needs NAME@SECONDS, got " + Quoted(v));
            o.clicks.push_back({v.substr(0, at), d});
        } else if (a == "--clock-utc") {
            // Year 1970 to 9999: the calendar the time stamps are written in. A day
            // (2027-01-03) or a moment of it (2027-01-03T18:30:00Z) reads as a person writes it.
            std::int64_t n = 0;
            // Fetched once and remembered, because a second call to value would swallow the
            // following argument.
            const bool given = value(v);
            if (const auto iso = given ? Engine::UtcClock::ParseIsoUtc(v) : std::nullopt) {
                n = *iso;
            } else if (!given || !ParseInteger(v, n) || n < 0 || n > kLastUtcSecond) {
                return fail(
                    "coilrush: --clock-utc needs a UTC day YYYY-MM-DD, a time "
                    "YYYY-MM-DDTHH:MM:SSZ or Unix seconds from 0 to " +
                    std::to_string(kLastUtcSecond) + ", got " + Quoted(v));
            }
            o.clockUtc = n;
        } else if (a == "--width" || a == "--height") {
            int n = 0;
            if (!value(v) || !ParseInteger(v, n) || n < 64 || n > 16384)
                return fail("coilrush: " + a + " needs a size from 64 to 16384 pixels, got " +
                            Quoted(v));
            (a == "--width" ? o.width : o.height) = n;
        } else {
            return fail("coilrush: unknown option " + Quoted(a) + " (see --help)");
        }
        // An attached value still here was never fetched, so the option is a plain switch:
        // "--dev=1" is refused rather than read as "--dev".
        if (attached) return fail("coilrush: " + a + " takes no value, got " + Quoted(args[i]));
    }
    // Both are tested for being given, not for their size.
    if (o.seconds && o.frames) return fail("coilrush: give --seconds or --frames, not both");
    if (!o.replayPath.empty()) {
        if (!o.recordPath.empty()) return fail("coilrush: give --record or --replay, not both");
        if (o.autopilot || o.soak || !o.scene.empty())
            return fail(std::string("coilrush: a replay plays its recorded match; ") +
                        (o.autopilot ? "--autopilot"
                         : o.soak    ? "--soak"
                                     : "--scene") +
                        " does not go with --replay");
    }
    if (!o.audioOutPath.empty() && !o.headless)
        return fail("coilrush: --audio-out records a headless run; add --headless");
    // Frames count as 60 to the second: 36000 frames are 600 s and pass, 36001 are refused. With
    // no length given, "--at 700" alone makes the run too long. A soak is refused whatever length
    // is given with it.
    if (!o.audioOutPath.empty()) {
        // a headless run with no length lasts 10 s, or until its screenshot
        const double recorded = o.seconds  ? *o.seconds
                                : o.frames ? *o.frames / 60.0
                                           : std::max(10.0, atGiven ? o.screenshotAt : 0.0);
        if (o.soak || recorded > kMaxRecordedSeconds + 1e-9)
            return fail("coilrush: --audio-out records at most " +
                        FormatSeconds(kMaxRecordedSeconds) + " s of a run" +
                        (o.soak ? std::string(", and a soak never ends")
                                : ", got " + FormatSeconds(recorded) + " s"));
    }
    if (o.firstFrame && o.headless)
        return fail("coilrush: --first-frame times a window's first frame; leave out --headless");
    if (atGiven && o.screenshotPath.empty())
        return fail("coilrush: --at is the moment of a screenshot; give --screenshot PATH too");
    if (!o.screenshotPath.empty()) {
        // A run given its length keeps it: a picture after the end is refused, not waited for.
        const std::optional<double> runSeconds = o.seconds ? o.seconds
                                                 : o.frames
                                                     ? std::optional<double>(*o.frames / 60.0)
                                                     : std::nullopt;
        // "--frames 90" lasts 1.5 s, so "--at 1.5" passes and "--at 2" is refused. The 1e-9
        // absorbs rounding in the division. With no length given there is no end to compare with.
        if (runSeconds && o.screenshotAt > *runSeconds + 1e-9)
            return fail("coilrush: --at " + FormatSeconds(o.screenshotAt) +
                        " is after the run ends (" + FormatSeconds(*runSeconds) +
                        " s); give an earlier --at or a longer run");
        // The area counts, not the sides: 16384x1024 is exactly the limit and passes, 4097x4096
        // does not. Without a screenshot this limit does not apply to the size.
        if (static_cast<long long>(o.width) * o.height > kMaxScreenshotPixels)
            return fail("coilrush: a " + std::to_string(o.width) + "x" + std::to_string(o.height) +
                        " screenshot is too large; at most " +
                        std::to_string(kMaxScreenshotPixels) + " pixels, such as 4096x4096");
    }
    return r;
}

}  // namespace Coilrush
