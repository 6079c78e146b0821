// Start-up inside the program: the time from an empty engine to the first frame of the loading
// screen drawn by SDL's software renderer into memory, in ms, with everything the boot makes
// on the way (pictures, text). It leaves out what only a window has (the display connection,
// the window, its renderer): scripts/first-frame.sh times real launches to the first frame on
// screen. Only the first run in a process is cold, so it runs once; run it alone:
//   coilrush_bench --benchmark_filter=Boot
// "unmade" counts the pictures the first frame did not need, left for the screens that show
// them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "game/progression/PreferenceStore.h"
#include "game/scenes/Scenes.h"
#include "game/shell/AudioLibrary.h"
#include "platform/backend/sdl/OffscreenCanvas.h"
#include "platform/core/SceneManager.h"
#include "platform/frame/FrameLoop.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace Coilrush {
namespace {

void BM_BootToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Engine::Log::SetEcho(false);
        Engine::FrameLoop::ResetEngine();
        PreferenceStore::Instance().Close();
        // as in a window: the music is made after the first frame
        AudioLibrary::MakeMusicInBackground(true);
        const auto start = std::chrono::steady_clock::now();
        Engine::Renderer renderer;
        Engine::OffscreenCanvas canvas;
        RegisterScenes();
        Engine::SceneManager::LoadSceneNow(BootSceneName());
        // the game's own frames until the loading screen is up, then its first picture
        bool drawn = false;
        for (int f = 0; f < 10 && !drawn; ++f) {
            Engine::FrameLoop::RunFrame(Engine::FrameLoop::kHeadlessFrame);
            if (Engine::SceneManager::ActiveSceneName() != "Loading") continue;
            std::string error;
            drawn = canvas.Draw(renderer.BuildFrame(), renderer.ClearColor(), 1280, 720, &error);
        }
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        state.SetIterationTime(ms / 1000.0);
        state.counters["ms"] = ms;
        state.counters["drawn"] = drawn ? 1 : 0;
        state.counters["unmade"] = static_cast<double>(Engine::TextureStore::UnmadeCount());
    }
    AudioLibrary::MakeMusicInBackground(false);
    Engine::FrameLoop::ResetEngine();
}
BENCHMARK(BM_BootToFirstFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Coilrush
