#include "SoakRunner.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <fstream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "game/common/MatchData.h"
#include "game/common/SnapshotJson.h"
#include "game/food/FoodSnapshot.h"
#include "game/snakes/SnakesSnapshot.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Console.h"

namespace Coilrush {
namespace {

constexpr long kFramesPerSecond = 60;
constexpr long kFramesPerMinute = 60 * kFramesPerSecond;
// The game-over panel stays up this long before the next match, so its rewards are stored.
constexpr long kGameoverFrames = 3 * kFramesPerSecond;

// A reader that quits or stalls costs lines, never the run (see Console).
__attribute__((format(printf, 1, 2))) void PrintLine(const char* format, ...) {
    char line[256];
    std::va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    Engine::Console::Write(Engine::Console::Stream::kOut, line);
}

long ReadStatusKb(const std::string& status, const char* field) {
    const std::size_t at = status.find(field);
    if (at == std::string::npos) return 0;
    return std::strtol(status.c_str() + at + std::char_traits<char>::length(field), nullptr, 10);
}

}  // namespace

MemoryUse ReadMemoryUse() {
    std::ifstream in("/proc/self/status");
    const std::string status((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
    MemoryUse use{ReadStatusKb(status, "VmRSS:"), ReadStatusKb(status, "VmHWM:")};
    // The kernel brings its high-water mark up to date only now and then, so once pages have
    // been reclaimed it can read below a resident size an earlier line printed.
    static long highestSeenKb = 0;
    highestSeenKb = std::max(highestSeenKb, use.rssKb);
    use.peakKb = std::max(use.peakKb, highestSeenKb);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 33)
    const struct mallinfo2 heap = mallinfo2();
    use.heapKb = static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
#endif
    return use;
}

SoakRunner::SoakRunner(double matchLimitSeconds)
    : matchLimitFrames_(static_cast<long>(matchLimitSeconds * kFramesPerSecond)) {}

void SoakRunner::AfterFrame(long frame) {
    const bool inArena = Engine::SceneManager::ActiveSceneName() == "Game";
    if (inArena && matchStartFrame_ < 0) {
        matchStartFrame_ = frame;
        finishedAtFrame_ = -1;
        ++matches_;
    }
    if (inArena) {
        bool restart = false;
        if (MatchData::state.isGameFinished) {
            if (finishedAtFrame_ < 0) finishedAtFrame_ = frame;
            restart = frame - finishedAtFrame_ >= kGameoverFrames;
        } else if (MatchData::state.gameModeID == kEliminationMode &&
                   frame - matchStartFrame_ >= matchLimitFrames_) {
            // The last bot may never meet the player; an Endless match ends when the player dies.
            ++endedByLimit_;
            restart = true;
        }
        if (restart) {
            Engine::SceneManager::LoadScene("Game");
            matchStartFrame_ = -1;  // counted again once the new arena is active
        }
    }
    if ((frame + 1) % kFramesPerMinute == 0) Report(frame);
}

void SoakRunner::Report(long frame) {
    nlohmann::json root = nlohmann::json::object();
    AddSnakesSnapshot(root);
    AddFoodSnapshot(root);
    long parts = 0;
    for (const auto& snake : root["snakes"]) parts += snake.value("parts", 0);
    const MemoryUse memory = ReadMemoryUse();
    PrintLine(
        "soak: minute %ld mode %d match %d snakes %zu parts %ld food %d ghost %d "
        "rss %ld kB peak %ld kB heap %ld kB\n",
        (frame + 1) / kFramesPerMinute, MatchData::state.gameModeID, matches_,
        root["snakes"].size(), parts, root["food"].value("normal", 0),
        root["food"].value("ghost", 0), memory.rssKb, memory.peakKb, memory.heapKb);
}

void SoakRunner::Finish(long frames) {
    const MemoryUse memory = ReadMemoryUse();
    PrintLine(
        "soak: done %.1f min of game time, %d matches (%d ended by the %ld s limit), "
        "peak %ld kB\n",
        static_cast<double>(frames) / kFramesPerMinute, matches_, endedByLimit_,
        matchLimitFrames_ / kFramesPerSecond, memory.peakKb);
}

}  // namespace Coilrush
