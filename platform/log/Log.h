#pragma once
// The engine log: diagnostic lines go to stderr and are also kept in memory so tests can read
// them back.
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
};

}  // namespace Engine
