// Cost of the effects at a busy moment: 60 live systems of 32 particles each (about what a
// crowd of snakes eating and dying around the player keeps alive), simulated for one frame and
// drawn through the shared particle pass of a 1280 x 720 frame with a camera of size 12.
// Reported per frame; the budget is 0.25 ms on one core.
#include <benchmark/benchmark.h>

#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/frame/FrameLoop.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"

namespace Engine {
namespace {

constexpr int kSystems = 60;
constexpr int kParticles = 32;

void BuildEffects() {
    FrameLoop::ResetEngine();
    Renderer::ClearOverlays();
    Log::SetEcho(false);
    Random::Seed(5);
    Scene& scene = Scene::Current();
    scene.BeginBuild();
    GameObject* cam = scene.CreateObject("Main Camera");
    cam->AddComponent<Camera>()->orthographicSize = 12.0f;
    for (int i = 0; i < kSystems; ++i) {
        GameObject* go = scene.CreateObject("Effect");
        go->transform.localPosition = {static_cast<float>(i % 10) * 3.0f - 15.0f,
                                       static_cast<float>(i / 10) * 3.0f - 9.0f, 0.0f};
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->maxParticles = kParticles;
        ps->burstCount = kParticles;
        ps->lifetime = {1e6f, 1e6f};  // they stay for the whole run
        ps->speed = {0.0f, 0.5f};
        ps->drag = 1.0f;  // they settle where they are, so the view keeps them all
        ps->SetColors({1, 1, 0.5f, 1}, {1, 0.4f, 0.1f, 1}, {0.5f, 0.1f, 0.3f, 0});
    }
    scene.EndBuild();
    FrameLoop::RunFrame(FrameLoop::kHeadlessFrame);
}

void BM_ParticleFrame(benchmark::State& state) {
    BuildEffects();
    Renderer renderer;
    for (auto _ : state) {
        FrameLoop::RunFrame(FrameLoop::kHeadlessFrame);
        benchmark::DoNotOptimize(renderer.BuildFrame().QuadCount());
    }
    state.counters["quads"] = static_cast<double>(renderer.Stats().quads);
    FrameLoop::ResetEngine();
}
BENCHMARK(BM_ParticleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Engine
