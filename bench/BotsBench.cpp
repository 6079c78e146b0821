// Frame cost of real arenas full of bots, run headless through the "Game" scene exactly as the
// game builds it (no drawing):
//   Elimination: 80 bots and 500 food, 120 s of game time; mean and 99th-percentile frame cost
//   of a second match, after one that warms up.
//   Crowded: an Endless arena whose 25 bots are grown to 400 parts each, 10,000 bot parts when
//   the timing starts; mean and 99th-percentile frame cost of the next 10 s.
// The player's snake steers itself, so the match keeps going.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

#include "bench/ArenaRun.h"
#include "game/bots/BotController.h"
#include "game/bots/BotSpawner.h"
#include "game/match/GameController.h"
#include "platform/frame/FrameLoop.h"
#include "platform/physics/PhysicsWorld.h"

namespace Coilrush {
namespace {

constexpr float kFrame = Engine::FrameLoop::kHeadlessFrame;  // seconds

int LiveBotParts() {
    int parts = 0;
    if (const BotSpawner* spawner = BotSpawner::instance.Get())
        for (const Engine::ObjectRef& ref : spawner->availableBotsInGame)
            if (const Engine::GameObject* go = ref.Get())
                if (const auto* bot = go->GetComponent<BotController>())
                    parts += bot->GetBodypartsCount();
    return parts;
}

void BM_EliminationMatch(benchmark::State& state) {
    for (auto _ : state) {
        // The first match after start warms up, as the browser's build needs (its optimising
        // compiler works while the first frames run); the second is the one measured. Both
        // builds run both.
        const EliminationResult cold = RunEliminationMatch();
        const EliminationResult r = RunEliminationMatch();
        const FrameCosts& costs = r.costs;
        state.counters["mean_ms"] = costs.Mean();
        state.counters["p99_ms"] = costs.Percentile(0.99);
        state.counters["max_ms"] = costs.Percentile(1.0);
        // the opening 20 s, while most of the 80 bots are still alive
        state.counters["mean_first20s_ms"] = costs.MeanOf(0, 20 * 60);
        state.counters["bots_left"] = r.botsLeft;
        std::printf(
            "Elimination, 80 bots, 500 food, 120 s: mean %.3f ms (first 20 s %.3f ms), p99 %.3f "
            "ms, worst %.3f ms per frame; bots alive at 20 s %d, at the end %d; bot-frames %lld, "
            "digest %08x; the first match after start: mean %.3f ms, p99 %.3f ms\n",
            costs.Mean(), costs.MeanOf(0, 20 * 60), costs.Percentile(0.99), costs.Percentile(1.0),
            r.botsAt20s, r.botsLeft, r.botFrames, r.digest, cold.costs.Mean(),
            cold.costs.Percentile(0.99));
    }
}
BENCHMARK(BM_EliminationMatch)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CrowdedEndlessArena(benchmark::State& state) {
    constexpr int kPartsPerBot = 400;
    constexpr int kBotParts = 25 * kPartsPerBot;  // live bot parts when the timing starts
    constexpr int kMaxGrowthRounds = 10;
    constexpr int kMeasuredFrames = 600;  // 10 s
    for (auto _ : state) {
        LoadArena(kEndlessMode);
        while (BotSpawner::masterBotCounter < GameController::state.initialSnakeCount)
            Engine::FrameLoop::RunFrame(kFrame);
        Engine::FrameLoop::RunFrame(kFrame);
        // Bots die while they grow, and their replacements start small: every live bot is
        // topped up again until the arena holds the whole 10,000 parts when the timing starts.
        int rounds = 0;
        while (LiveBotParts() < kBotParts && rounds < kMaxGrowthRounds) {
            ++rounds;
            for (const Engine::ObjectRef& ref : BotSpawner::instance->availableBotsInGame)
                if (Engine::GameObject* go = ref.Get())
                    if (auto* bot = go->GetComponent<BotController>())
                        bot->AddBodypart(std::max(0, kPartsPerBot - bot->GetBodypartsCount()));
            // one part a frame: every growth routine of this round is done after these
            for (int f = 0; f < kPartsPerBot + 10; ++f) Engine::FrameLoop::RunFrame(kFrame);
        }

        const int partsBefore = LiveBotParts();
        FrameCosts costs;
        for (int f = 0; f < kMeasuredFrames; ++f) costs.ms.push_back(TimedFrame());
        const int partsAfter = LiveBotParts();
        state.counters["mean_ms"] = costs.Mean();
        state.counters["p99_ms"] = costs.Percentile(0.99);
        state.counters["bot_parts"] = partsBefore;
        std::printf(
            "Crowded Endless, 25 bots of %d parts: mean %.3f ms, p99 %.3f ms per frame; "
            "bot parts %d at the start (after %d rounds of growth), %d at the end\n",
            kPartsPerBot, costs.Mean(), costs.Percentile(0.99), partsBefore, rounds, partsAfter);
        Engine::FrameLoop::ResetEngine();
    }
}
BENCHMARK(BM_CrowdedEndlessArena)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Coilrush
