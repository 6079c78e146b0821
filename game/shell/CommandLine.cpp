#include "game/shell/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Coilrush {
namespace {

constexpr std::int64_t kLastUtcSecond = 253402300799;  // 9999-12-31 23:59:59 UTC

bool ParseDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

template <class T>
bool ParseInteger(const std::string& s, T& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

const char* UsageText() {
    return "usage: coilrush [--headless] [--scene NAME] [--seconds S | --frames N] [--seed N]\n"
           "                [--prefs PATH] [--state-json OUT] [--screenshot PATH --at SECONDS]\n"
           "                [--autopilot] [--dev] [--touch] [--touch-demo] [--fullscreen] [--width "
           "W --height H]\n"
           "                [--click NAME@SECONDS]... [--clock-utc SECONDS]\n"
           "                [--soak [--soak-match SECONDS]]\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    auto fail = [&](std::string msg) {
        r.error = std::move(msg);
        return r;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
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
        } else if (a == "--touch") {
            o.touch = true;
        } else if (a == "--touch-demo") {
            o.touch = true;
            o.touchDemo = true;
        } else if (a == "--soak") {
            o.soak = true;
        } else if (a == "--soak-match") {
            double d = 0;
            if (!value(v) || !ParseDouble(v, d) || d < 10 || d > 1e6)
                return fail("coilrush: --soak-match needs a number of seconds from 10, got \"" + v +
                            "\"");
            o.soakMatchSeconds = d;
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
                return fail("coilrush: --seconds needs a positive number of seconds, got \"" + v +
                            "\"");
            o.seconds = d;
        } else if (a == "--frames") {
            long n = 0;
            if (!value(v) || !ParseInteger(v, n) || n <= 0)
                return fail("coilrush: --frames needs a positive whole number, got \"" + v + "\"");
            o.frames = n;
        } else if (a == "--seed") {
            std::uint64_t n = 0;
            if (!value(v) || !ParseInteger(v, n))
                return fail("coilrush: --seed needs a whole number >= 0, got \"" + v + "\"");
            o.seed = n;
        } else if (a == "--prefs") {
            if (!value(v) || v.empty()) return fail("coilrush: --prefs needs a file path");
            o.prefsPath = v;
        } else if (a == "--state-json") {
            if (!value(v) || v.empty()) return fail("coilrush: --state-json needs a file path");
            o.stateJsonPath = v;
        } else if (a == "--screenshot") {
            if (!value(v) || v.empty()) return fail("coilrush: --screenshot needs a PNG path");
            o.screenshotPath = v;
        } else if (a == "--at") {
            double d = 0;
            if (!value(v) || !ParseDouble(v, d) || d < 0 || d > 1e6)
                return fail("coilrush: --at needs a number of seconds >= 0, got \"" + v + "\"");
            o.screenshotAt = d;
        } else if (a == "--click") {
            const std::size_t at = value(v) ? v.rfind('@') : std::string::npos;
            double d = 0;
            if (at == std::string::npos || at == 0 || !ParseDouble(v.substr(at + 1), d) || d < 0 ||
                d > 1e6)
                return fail("coilrush: --click needs NAME@SECONDS, got \"" + v + "\"");
            o.clicks.push_back({v.substr(0, at), d});
        } else if (a == "--clock-utc") {
            // Year 1970 to 9999: the calendar the time stamps are written in.
            std::int64_t n = 0;
            if (!value(v) || !ParseInteger(v, n) || n < 0 || n > kLastUtcSecond)
                return fail("coilrush: --clock-utc needs Unix seconds from 0 to " +
                            std::to_string(kLastUtcSecond) + ", got \"" + v + "\"");
            o.clockUtc = n;
        } else if (a == "--width" || a == "--height") {
            int n = 0;
            if (!value(v) || !ParseInteger(v, n) || n < 64 || n > 16384)
                return fail("coilrush: " + a + " needs a size from 64 to 16384 pixels, got \"" + v +
                            "\"");
            (a == "--width" ? o.width : o.height) = n;
        } else {
            return fail("coilrush: unknown option \"" + a + "\" (see --help)");
        }
    }
    if (o.seconds && o.frames) return fail("coilrush: give --seconds or --frames, not both");
    return r;
}

}  // namespace Coilrush
