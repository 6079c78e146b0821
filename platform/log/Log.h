#pragma once
// The engine log: every line is kept in memory (the run snapshot and tests read it back); the
// terminal gets warnings and errors only, unless a verbose run asks for every line.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

class Log {
  public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    // Lines kept in memory since the last Clear (bounded, oldest dropped first).
    static const std::vector<LogLine>& Lines();
    static void Clear();
    // Echo to stderr (on by default; headless test runs may turn it off).
    static void SetEcho(bool echo);
    // The least level echoed: Warning by default (a player's terminal stays quiet while the
    // game chatters about every key typed), Info for a verbose run. What is kept is not changed.
    static void SetEchoLevel(LogLevel lowest);
};

}  // namespace Engine
