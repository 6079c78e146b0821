// Start-up: the time from an empty engine to the first drawn frame of the loading screen, in
// ms, with everything the boot generates on the way (the menu music, the interface pictures,
// the font). Only the first run in a process is cold, so it runs once; run it alone:
//   coilrush_bench --benchmark_filter=Boot
// The budget is 300 ms natively.
#include <benchmark/benchmark.h>

#include <chrono>

#include "game/progression/PreferenceStore.h"
#include "game/scenes/Scenes.h"
#include "platform/core/SceneManager.h"
#include "platform/frame/FrameLoop.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"

namespace Coilrush {
namespace {

void BM_BootToFirstLoadingFrame(benchmark::State& state) {
    for (auto _ : state) {
        Engine::Log::SetEcho(false);
        Engine::FrameLoop::ResetEngine();
        PreferenceStore::Instance().Close();
        const auto start = std::chrono::steady_clock::now();
        Engine::Renderer renderer;
        RegisterScenes();
        Engine::SceneManager::LoadSceneNow(BootSceneName());
        // the game's own frames until the loading screen is up, then its first picture
        bool drawn = false;
        for (int f = 0; f < 10 && !drawn; ++f) {
            Engine::FrameLoop::RunFrame(Engine::FrameLoop::kHeadlessFrame);
            if (Engine::SceneManager::ActiveSceneName() != "Loading") continue;
            benchmark::DoNotOptimize(renderer.BuildFrame());
            drawn = true;
        }
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        state.SetIterationTime(ms / 1000.0);
        state.counters["ms"] = ms;
        state.counters["drawn"] = drawn ? 1 : 0;
    }
    Engine::FrameLoop::ResetEngine();
}
BENCHMARK(BM_BootToFirstLoadingFrame)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Coilrush
