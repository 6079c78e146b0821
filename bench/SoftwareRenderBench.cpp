// The weakest renderer: frames of a live Timed match (the player on autopilot, the arena full
// of bots and food) drawn at 1280 x 720 by SDL's software renderer into memory laid out as a
// desktop window's surface is, the renderer the game falls back to when no accelerated one
// opens. Needs no display. Three moments of one match: 6 s in (bots placed, intro gone), 60 s
// and 110 s (snakes grown large on screen), two seconds of frames each; the argument is the
// moment. Reported in ms per frame: the benchmark's own time is the whole frame (the game's
// work, the draw list and its software drawing); "draw_ms" (and "fps" from it) the draw list
// and drawing alone, "build_ms" the draw list alone. Run one core at a time:
//   taskset -c 2 coilrush_bench --benchmark_filter=SoftwareRender
// The budgets at 60 s and 110 s: 16.7 ms (60 frames per second) on High, 10 ms on Low.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "game/common/DevMode.h"
#include "game/input/Autopilot.h"
#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "game/scenes/Scenes.h"
#include "platform/backend/Backend.h"
#include "platform/backend/sdl/OffscreenCanvas.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/frame/FrameLoop.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"

namespace Coilrush {
namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kMeasuredFrames = 120;
constexpr int kDrawnBefore = 30;  // frames drawn before the moment: the drawing's caches are warm

void RunSoftwareMatch(benchmark::State& state, int quality) {
    Engine::Log::SetEcho(false);
    Engine::FrameLoop::ResetEngine();
    PreferenceStore::Instance().Close();
    PreferenceStore::Instance().SetInt(PrefKeys::kGameModeID, 0);
    PreferenceStore::Instance().SetInt(PrefKeys::kRenderQuality, quality);
    Engine::Random::Seed(3);
    Autopilot::enabled = true;
    Engine::BackendOptions options;
    options.headless = true;
    options.width = kWidth;
    options.height = kHeight;
    auto screen = Engine::Backend::CreateHeadless(options);
    Engine::Renderer renderer;
    Engine::OffscreenCanvas canvas(Engine::OffscreenCanvas::Pixels::kWindow);
    RegisterScenes();
    Engine::SceneManager::LoadSceneNow("Game");
    std::string error;
    const int moment = static_cast<int>(state.range(0)) * 60;
    for (int f = 0; f < moment; ++f) {
        Engine::FrameLoop::RunFrame(Engine::FrameLoop::kHeadlessFrame);
        if (f >= moment - kDrawnBefore)
            canvas.Draw(renderer.BuildFrame(), renderer.ClearColor(), kWidth, kHeight, &error);
    }

    const long resamples = canvas.SurfaceResamples();
    double drawMs = 0.0, buildMs = 0.0;
    long frames = 0;
    for (auto _ : state) {
        Engine::FrameLoop::RunFrame(Engine::FrameLoop::kHeadlessFrame);
        const auto start = std::chrono::steady_clock::now();
        const Engine::DrawList& list = renderer.BuildFrame();
        buildMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        if (!canvas.Draw(list, renderer.ClearColor(), kWidth, kHeight, &error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        drawMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        ++frames;
    }
    if (frames > 0) {
        state.counters["draw_ms"] = drawMs / static_cast<double>(frames);
        state.counters["build_ms"] = buildMs / static_cast<double>(frames);
        state.counters["fps"] = 1000.0 * static_cast<double>(frames) / drawMs;
        state.counters["quads"] = renderer.Stats().quads;
        state.counters["batches"] = renderer.Stats().batches;
        state.counters["hidden"] = renderer.Stats().hiddenSprites;
        // how often the floor was resampled to its size on screen while measured
        state.counters["resamples"] = static_cast<double>(canvas.SurfaceResamples() - resamples);
    }
    Autopilot::enabled = false;
    Engine::FrameLoop::ResetEngine();
    PreferenceStore::Instance().Close();
}

void BM_SoftwareRenderHigh(benchmark::State& state) {
    RunSoftwareMatch(state, 0);
}
BENCHMARK(BM_SoftwareRenderHigh)
    ->Arg(6)
    ->Arg(60)
    ->Arg(110)
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);

void BM_SoftwareRenderLow(benchmark::State& state) {
    RunSoftwareMatch(state, 1);
}
BENCHMARK(BM_SoftwareRenderLow)
    ->Arg(6)
    ->Arg(60)
    ->Arg(110)
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Coilrush
