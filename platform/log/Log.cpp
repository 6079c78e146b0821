#include "platform/log/Log.h"

#include <unistd.h>

#include <cstdio>

#include "platform/log/Console.h"
#include "platform/log/TerminalMarkup.h"

namespace Engine {
namespace {
constexpr std::size_t kMaxKeptLines = 4096;  // a long soak must not grow memory without bound
std::vector<LogLine>& Store() {
    static std::vector<LogLine> lines;
    return lines;
}
bool& Echo() {
    static bool echo = true;
    return echo;
}
LogLevel& EchoLevel() {
    static LogLevel lowest = LogLevel::Warning;
    return lowest;
}
void Write(LogLevel level, std::string_view text) {
    auto& lines = Store();
    if (lines.size() >= kMaxKeptLines)
        lines.erase(lines.begin(), lines.begin() + kMaxKeptLines / 2);
    lines.push_back({level, std::string(text)});
    if (Echo() && level >= EchoLevel()) {
        const char* prefix = level == LogLevel::Info      ? ""
                             : level == LogLevel::Warning ? "warning: "
                                                          : "error: ";
        // The kept line is the exact text; the terminal gets its markup rendered.
        // A page's console is no terminal, though its stderr calls itself one: plain text there.
#ifdef __EMSCRIPTEN__
        constexpr bool terminal = false;
#else
        static const bool terminal = ::isatty(::fileno(stderr)) == 1;
#endif
        const std::string shown = RenderTerminalMarkup(text, terminal);
        // A reader that is gone or a full disk only costs the terminal this line.
        Console::Write(Console::Stream::kErr, prefix + shown + '\n');
    }
}
}  // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}
const std::vector<LogLine>& Log::Lines() {
    return Store();
}
void Log::Clear() {
    Store().clear();
}
void Log::SetEcho(bool echo) {
    Echo() = echo;
}
void Log::SetEchoLevel(LogLevel lowest) {
    EchoLevel() = lowest;
}

}  // namespace Engine
