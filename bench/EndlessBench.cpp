// Endless arenas over time and around one large death.
//
// An Endless match over game time, run headless through the "Game" scene exactly as the game
// builds it (no drawing), seed 3, the player's snake steering itself. Each 10 minutes of game
// time it prints the live body parts of every snake, the largest snake, the food on the field,
// the frame cost over those 10 minutes (mean, 99th percentile, worst; the last two also in the
// thread's processor time) and the resident memory.
// An arena whose economy runs away shows here as a curve that climbs.
//
// The run is bounded in wall time as well as in game time: COILRUSH_ENDLESS_MINUTES (default
// 120) is the game time, COILRUSH_ENDLESS_WALL_SECONDS (default 1800) stops it at the first
// 10-minute point past that much wall time, so a runaway arena still ends.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include "bench/ArenaRun.h"
#include "game/bots/BotController.h"
#include "game/bots/BotSpawner.h"
#include "game/common/MatchData.h"
#include "game/food/FoodSpawner.h"
#include "game/snakes/Snake.h"
#include "platform/frame/FrameLoop.h"

namespace Coilrush {
namespace {

constexpr int kFramesPerMinute = 60 * 60;
constexpr int kMinutesPerPoint = 10;

// A whole positive number from the environment, or fallback (an unset, empty, malformed or
// out-of-range value is reported and ignored).
long EnvNumber(const char* name, long fallback, long most) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (*end != '\0' || v <= 0 || v > most) {
        std::printf("bench: %s=\"%s\" is not a number from 1 to %ld, using %ld\n", name, text, most,
                    fallback);
        return fallback;
    }
    return v;
}

// This thread's processor time, milliseconds: unlike the wall clock it does not count the time
// the thread waited while another process had the core, so on a busy machine it tells a frame
// that was slow from one that was only held up.
double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

long ResidentKb() {
    std::ifstream in("/proc/self/statm");
    long pages = 0, resident = 0;
    in >> pages >> resident;
    return resident * 4;  // 4 kB pages
}

struct Census {
    int snakes = 0;
    long parts = 0;
    int largest = 0;
    int playerParts = -1;  // -1: the player's snake is gone
};

Census CountSnakes() {
    Census c;
    const auto add = [&c](int parts) {
        ++c.snakes;
        c.parts += parts;
        c.largest = std::max(c.largest, parts);
    };
    if (const BotSpawner* spawner = BotSpawner::instance.Get())
        for (const Engine::ObjectRef& ref : spawner->availableBotsInGame)
            if (const Engine::GameObject* go = ref.Get())
                if (const auto* bot = go->GetComponent<BotController>())
                    add(bot->GetBodypartsCount());
    if (const Engine::GameObject* player = MatchData::GetMainPlayer())
        if (const auto* snake = player->GetComponent<Snake>()) {
            c.playerParts = snake->GetBodypartsCount();
            add(c.playerParts);
        }
    return c;
}

void BM_EndlessOverTime(benchmark::State& state) {
    const long minutes = EnvNumber("COILRUSH_ENDLESS_MINUTES", 120, 24 * 60);
    const long wallBudget = EnvNumber("COILRUSH_ENDLESS_WALL_SECONDS", 1800, 24 * 3600);
    for (auto _ : state) {
        LoadArena(kEndlessMode);
        const auto wallStart = std::chrono::steady_clock::now();
        std::printf(
            "Endless over game time, seed 3, autopilot player\n"
            "  min  snakes    parts  largest   player  bonus  ghost  mean_ms   p99_ms   max_ms  "
            "cpu_p99  cpu_max  rss_MB\n");
        FrameCosts window, cpu;
        window.ms.reserve(kMinutesPerPoint * kFramesPerMinute);
        cpu.ms.reserve(kMinutesPerPoint * kFramesPerMinute);
        double worstMean = 0.0, worstMax = 0.0, worstCpuMax = 0.0;
        for (long minute = 1; minute <= minutes; ++minute) {
            for (int f = 0; f < kFramesPerMinute; ++f) {
                const double before = ThreadMs();
                window.ms.push_back(TimedFrame());
                cpu.ms.push_back(ThreadMs() - before);
            }
            if (minute % kMinutesPerPoint != 0 && minute != minutes) continue;
            const Census c = CountSnakes();
            const FoodSpawner* food = FoodSpawner::instance.Get();
            worstMean = std::max(worstMean, window.Mean());
            worstMax = std::max(worstMax, window.Percentile(1.0));
            worstCpuMax = std::max(worstCpuMax, cpu.Percentile(1.0));
            std::printf("%5ld %7d %8ld %8d %8d %6d %6d %8.3f %8.3f %8.3f %8.3f %8.3f %7.1f\n",
                        minute, c.snakes, c.parts, c.largest, c.playerParts,
                        MatchData::state.minimumSnakeBodyparts,
                        food ? food->GetGhostFoodsInScene() : 0, window.Mean(),
                        window.Percentile(0.99), window.Percentile(1.0), cpu.Percentile(0.99),
                        cpu.Percentile(1.0), ResidentKb() / 1024.0);
            std::fflush(stdout);
            window.ms.clear();
            cpu.ms.clear();
            const double wall =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
            if (wall > static_cast<double>(wallBudget) && minute < minutes) {
                std::printf(
                    "  stopped at %ld min of game time: %.0f s of wall time is past the "
                    "%ld s budget\n",
                    minute, wall, wallBudget);
                break;
            }
        }
        state.counters["worst_mean_ms"] = worstMean;
        state.counters["worst_max_ms"] = worstMax;
        state.counters["worst_cpu_max_ms"] = worstCpuMax;
        Engine::FrameLoop::ResetEngine();
    }
}
BENCHMARK(BM_EndlessOverTime)->Iterations(1)->Unit(benchmark::kSecond);

// The frames around one large death: a bot of 2,000 parts dies in an Endless arena and leaves
// 1,000 ghost items, which expire 12 s later. Printed: the cost of the frame it dies in, the
// worst frame of the 0.5 s after it, the worst frame around the expiry (11.5 s to 13 s later)
// and the mean of all 13 s.
void BM_LargeSnakeDeath(benchmark::State& state) {
    constexpr int kParts = 2000;
    constexpr int kFrames = 13 * 60;
    for (auto _ : state) {
        LoadArena(kEndlessMode);
        while (BotSpawner::masterBotCounter < MatchData::state.initialSnakeCount)
            Engine::FrameLoop::RunFrame(Engine::FrameLoop::kHeadlessFrame);
        for (int f = 0; f < 60; ++f) Engine::FrameLoop::RunFrame(Engine::FrameLoop::kHeadlessFrame);
        BotController* bot = nullptr;
        for (const Engine::ObjectRef& ref : BotSpawner::instance->availableBotsInGame)
            if (Engine::GameObject* go = ref.Get())
                if (auto* b = go->GetComponent<BotController>(); b && !bot) bot = b;
        if (!bot) {
            state.SkipWithError("no bot in the arena");
            break;
        }
        while (bot->GetBodypartsCount() < kParts) bot->AddBodypartMain();
        Engine::FrameLoop::RunFrame(Engine::FrameLoop::kHeadlessFrame);
        const Engine::ObjectRef victim = bot->gameObject().Ref();
        FrameCosts costs;
        // The death is counted in the frame it happens in, as a contact in the step would be.
        const auto t0 = std::chrono::steady_clock::now();
        if (victim.Alive()) bot->Die();
        const double dying =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count();
        for (int f = 0; f < kFrames; ++f) costs.ms.push_back(TimedFrame());
        costs.ms[0] += dying;
        double afterDeath = 0.0, aroundExpiry = 0.0;
        for (int f = 0; f < 30; ++f) afterDeath = std::max(afterDeath, costs.ms[f]);
        for (int f = 690; f < kFrames; ++f) aroundExpiry = std::max(aroundExpiry, costs.ms[f]);
        state.counters["death_frame_ms"] = costs.ms[0];
        state.counters["worst_after_death_ms"] = afterDeath;
        state.counters["worst_at_expiry_ms"] = aroundExpiry;
        std::printf(
            "Large death, a bot of %d parts in Endless: its frame %.3f ms, worst of the next "
            "0.5 s %.3f ms, worst around the expiry of its ghost food %.3f ms, mean of 13 s "
            "%.3f ms\n",
            kParts, costs.ms[0], afterDeath, aroundExpiry, costs.Mean());
        Engine::FrameLoop::ResetEngine();
    }
}
BENCHMARK(BM_LargeSnakeDeath)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Coilrush
