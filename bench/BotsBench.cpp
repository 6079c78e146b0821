// Frame cost of real arenas full of bots, run headless through the "Game" scene exactly as the
// game builds it (no drawing):
//   Elimination: 80 bots and 500 food, 120 s of game time; mean and 99th-percentile frame cost.
//   Crowded: an Endless arena whose 25 bots are grown to 400 parts each; mean frame cost.
// The player's snake steers itself, so the match keeps going.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <vector>

#include "game/bots/BotController.h"
#include "game/bots/BotSpawner.h"
#include "game/common/DevMode.h"
#include "game/match/GameController.h"
#include "game/progression/PreferenceStore.h"
#include "game/scenes/GameStatics.h"
#include "game/scenes/Scenes.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsWorld.h"

namespace Coilrush {
namespace {

constexpr float kFrame = Engine::FrameLoop::kHeadlessFrame;  // seconds

struct FrameCosts {
    std::vector<double> ms;
    double Mean() const { return MeanOf(0, ms.size()); }
    double MeanOf(std::size_t first, std::size_t count) const {
        count = std::min(count, ms.size() - first);
        return std::accumulate(ms.begin() + first, ms.begin() + first + count, 0.0) / count;
    }
    double Percentile(double p) const {
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(p * sorted.size()))];
    }
};

double TimedFrame() {
    const auto t0 = std::chrono::steady_clock::now();
    Engine::FrameLoop::RunFrame(kFrame);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void LoadArena(int gameMode) {
    Engine::Log::SetEcho(false);
    Engine::FrameLoop::ResetEngine();
    ResetGameStatics();
    Autopilot::enabled = true;
    PreferenceStore::Instance().SetInt("GameModeID", gameMode);
    Engine::Random::Seed(3);
    RegisterScenes();
    // the boot's objects first, as a started game has them
    Engine::SceneManager::LoadSceneNow("Init");
    Engine::SceneManager::LoadSceneNow("Game");
}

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
        LoadArena(kEliminationMode);
        FrameCosts costs;
        costs.ms.reserve(120 * 60);
        int botsAt20s = 0;
        for (int f = 0; f < 120 * 60; ++f) {
            costs.ms.push_back(TimedFrame());
            if (f == 20 * 60 && BotSpawner::instance)
                botsAt20s = BotSpawner::instance->GetAvailableBotsCount();
        }
        const int bots = BotSpawner::instance ? BotSpawner::instance->GetAvailableBotsCount() : 0;
        state.counters["mean_ms"] = costs.Mean();
        state.counters["p99_ms"] = costs.Percentile(0.99);
        state.counters["max_ms"] = costs.Percentile(1.0);
        // the opening 20 s, while most of the 80 bots are still alive
        state.counters["mean_first20s_ms"] = costs.MeanOf(0, 20 * 60);
        state.counters["bots_left"] = bots;
        std::printf(
            "Elimination, 80 bots, 500 food, 120 s: mean %.3f ms (first 20 s %.3f ms), p99 %.3f "
            "ms, worst %.3f ms per frame; bots alive at 20 s %d, at the end %d\n",
            costs.Mean(), costs.MeanOf(0, 20 * 60), costs.Percentile(0.99), costs.Percentile(1.0),
            botsAt20s, bots);
        Engine::FrameLoop::ResetEngine();
    }
}
BENCHMARK(BM_EliminationMatch)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CrowdedEndlessArena(benchmark::State& state) {
    constexpr int kPartsPerBot = 400;
    constexpr int kMeasuredFrames = 600;  // 10 s
    for (auto _ : state) {
        LoadArena(kEndlessMode);
        while (BotSpawner::masterBotCounter < GameController::state.initialSnakeCount)
            Engine::FrameLoop::RunFrame(kFrame);
        Engine::FrameLoop::RunFrame(kFrame);
        for (const Engine::ObjectRef& ref : BotSpawner::instance->availableBotsInGame)
            if (Engine::GameObject* go = ref.Get())
                if (auto* bot = go->GetComponent<BotController>())
                    bot->AddBodypart(std::max(0, kPartsPerBot - bot->GetBodypartsCount()));
        for (int f = 0; f < kPartsPerBot + 10; ++f) Engine::FrameLoop::RunFrame(kFrame);

        const int partsBefore = LiveBotParts();
        FrameCosts costs;
        for (int f = 0; f < kMeasuredFrames; ++f) costs.ms.push_back(TimedFrame());
        const int partsAfter = LiveBotParts();
        state.counters["mean_ms"] = costs.Mean();
        state.counters["p99_ms"] = costs.Percentile(0.99);
        state.counters["bot_parts"] = partsBefore;
        std::printf(
            "Crowded Endless, 25 bots of %d parts: mean %.3f ms, p99 %.3f ms per frame; "
            "bot parts %d at the start, %d at the end\n",
            kPartsPerBot, costs.Mean(), costs.Percentile(0.99), partsBefore, partsAfter);
        Engine::FrameLoop::ResetEngine();
    }
}
BENCHMARK(BM_CrowdedEndlessArena)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Coilrush
