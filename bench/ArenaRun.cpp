/*
 * Plays a scripted Elimination match headlessly and times its frames one by one. Loading an arena
 * resets the engine and the game's statics, fixes the random seed, then boots through two scenes.
 * The match run steps through its frames, gathering costs, bot counts and a running hash of bot
 * positions, and resets the engine once the last figures are read.
 */
#include "bench/ArenaRun.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <numeric>

#include "game/bots/BotSpawner.h"
#include "game/common/DevMode.h"
#include "game/common/MatchData.h"
#include "game/progression/PreferenceStore.h"
#include "game/scenes/GameStatics.h"
#include "game/scenes/Scenes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/frame/FrameLoop.h"
#include "platform/log/Log.h"

namespace Coilrush {

double FrameCosts::MeanOf(std::size_t first, std::size_t count) const {
    // The window is cut to the entries left after first: with 7200 frames, first 7000 and count
    // 600 average the last 200.
    count = std::min(count, ms.size() - first);
    return std::accumulate(ms.begin() + first, ms.begin() + first + count, 0.0) / count;
}

double FrameCosts::Percentile(double p) const {
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    // The index is rounded down with no interpolation: of 4 entries, p 0.5 picks index 2, and p
    // 1.0 gives 4, which is cut to 3, the largest.
    return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(p * sorted.size()))];
}

double TimedFrame() {
    const auto t0 = std::chrono::steady_clock::now();
    Engine::FrameLoop::RunFrame(Engine::FrameLoop::kHeadlessFrame);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void LoadArena(int gameMode) {
    Engine::Log::SetEcho(false);
    Engine::FrameLoop::ResetEngine();
    ResetGameStatics();
    Autopilot::enabled = true;
    PreferenceStore::Instance().SetInt("GameModeID", gameMode);
    // Seeded before either scene loads, so random draws made while they are built repeat from run
    // to run too.
    Engine::Random::Seed(3);
    RegisterScenes();
    // the boot's objects first, as a started game has them
    Engine::SceneManager::LoadSceneNow("Init");
    Engine::SceneManager::LoadSceneNow("Game");
}

namespace {

// FNV-1a over the bit patterns of each live bot's position, in spawn order.
std::uint32_t HashBots(std::uint32_t h) {
    const auto mix = [&h](std::uint32_t v) {
        // Takes the low byte first; the product wraps at 32 bits, which the hash relies on.
        for (int i = 0; i < 4; ++i, v >>= 8) h = (h ^ (v & 0xffu)) * 16777619u;
    };
    // Without a spawner, or with no live bots, h comes back unchanged.
    if (const BotSpawner* spawner = BotSpawner::instance.Get())
        for (const Engine::ObjectRef& ref : spawner->availableBotsInGame)
            if (const Engine::GameObject* go = ref.Get()) {
                mix(std::bit_cast<std::uint32_t>(go->transform.localPosition.x));
                mix(std::bit_cast<std::uint32_t>(go->transform.localPosition.y));
            }
    return h;
}

}  // namespace

EliminationResult RunEliminationMatch() {
    constexpr int kFrames = 120 * 60;
    LoadArena(kEliminationMode);
    EliminationResult r;
    r.costs.ms.reserve(kFrames);
    r.digest = 2166136261u;
    for (int f = 0; f < kFrames; ++f) {
        r.costs.ms.push_back(TimedFrame());
        const BotSpawner* spawner = BotSpawner::instance.Get();
        // Counted after the frame's clock has stopped, so the bookkeeping stays out of the costs.
        const int bots = spawner ? spawner->GetAvailableBotsCount() : 0;
        r.botFrames += bots;
        if (f == 20 * 60) r.botsAt20s = bots;
        // Hashes after frames 59, 119 and so on to 7199, 120 times in all. Each hash starts from
        // the one before, so an early difference carries into the final digest.
        if (f % 60 == 59) r.digest = HashBots(r.digest);
    }
    r.botsLeft = BotSpawner::instance ? BotSpawner::instance->GetAvailableBotsCount() : 0;
    Engine::FrameLoop::ResetEngine();
    return r;
}

}  // namespace Coilrush
