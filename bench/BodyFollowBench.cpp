// Cost of the arena's chains: 81 snakes of 247 parts (about 20,000 body parts, held in each
// snake's arrays) trailing moving heads. One frame moves the heads, runs the late follow step,
// brings the physics grid up to date and answers the heads' contact queries. Reported per body
// part per frame, in nanoseconds, with the heap a part costs (its arrays, its place in the
// grid and the spare room of the growing arrays), in bytes.
#include <benchmark/benchmark.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

#include "game/match/GameController.h"
#include "game/scenes/GameStatics.h"
#include "game/scenes/SnakeTemplates.h"
#include "game/snakes/Snake.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/frame/FrameLoop.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/time/Time.h"

namespace Coilrush {
namespace {

constexpr int kSnakes = 81;
constexpr int kPartsPerSnake = 247;
constexpr int kParts = kSnakes * kPartsPerSnake;
constexpr float kFrame = Engine::FrameLoop::kHeadlessFrame;  // seconds
constexpr float kSpeed = 8.0f;                               // world units per second
constexpr float kArenaRadius = 80.0f;  // heads turn back toward the centre beyond this

// A head that handles contacts, as the player's and the bots' heads do.
class BenchSnake : public Snake {
  public:
    int contacts = 0;
    float turnRate = 0.0f;  // degrees per second
    void OnTriggerEnter(Engine::Collider& /*other*/) override { ++contacts; }
};

// Bytes the heap holds for the program's live allocations; 0 where the C library cannot say.
// The thread's own processor time: a machine shared with other work does not count its
// pauses against the step.
struct ThreadClock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<ThreadClock, duration>;
    static time_point now() {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return time_point(duration(static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec));
    }
};

double HeapInUse() {
#if defined(__GLIBC__)
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd);
#else
    return 0.0;
#endif
}

struct Arena {
    std::vector<BenchSnake*> snakes;
    double bytesPerPart = 0.0;

    Arena() {
        Engine::Log::SetEcho(false);
        Engine::FrameLoop::ResetEngine();
        ResetGameStatics();
        Engine::Random::Seed(5);
        for (int i = 0; i < kSnakes; ++i) {
            SnakeSpec spec;
            spec.name = "Bot-" + std::to_string(i);
            spec.skinID = i % 12;
            auto tmpl = SnakeTemplate(
                spec, [](Engine::GameObject& go) { return go.AddComponent<BenchSnake>(); });
            const Engine::Vec3 pos{Engine::Random::Range(-70.0f, 70.0f),
                                   Engine::Random::Range(-70.0f, 70.0f), 0.0f};
            auto* s = Engine::Instantiate(tmpl, pos, Engine::Random::Range(0.0f, 360.0f))
                          ->GetComponent<BenchSnake>();
            s->turnRate = Engine::Random::Range(-60.0f, 60.0f);
            s->CreateSnake(s->gameObject(), false);
            s->bodypartsFollowDelay = GameController::settings.bodypartsFollowDelayNormal;
            snakes.push_back(s);
        }
        // Grown as the arena grows them, one part per snake in turn.
        const double before = HeapInUse();
        for (int p = 0; p < kPartsPerSnake; ++p)
            for (BenchSnake* s : snakes) s->AddBodypartMain();
        bytesPerPart = (HeapInUse() - before) / kParts;
        Engine::Scene::Current().RunPendingStarts();
        Engine::Time::deltaTime = kFrame;
        // let the chains uncoil from their spawn points
        for (int f = 0; f < 240; ++f) Step();
    }
    ~Arena() { Engine::FrameLoop::ResetEngine(); }

    void MoveHeads() {
        for (BenchSnake* s : snakes) {
            Engine::Transform& t = s->transform();
            const Engine::Vec3 p = t.position();
            float turn = s->turnRate;
            if (p.x * p.x + p.y * p.y > kArenaRadius * kArenaRadius) turn = 120.0f;
            t.SetRotationZ(t.rotationZ() + turn * kFrame);
            t.TranslateForward(kSpeed * kFrame);
        }
    }

    void Step() {
        MoveHeads();
        Engine::Scene::Current().RunLateUpdate();
        Engine::PhysicsWorld::Instance().Step();
    }
};

void SetPerPartCounter(benchmark::State& state, const char* name, double seconds) {
    state.counters[name] =
        benchmark::Counter(seconds * 1e9 / kParts, benchmark::Counter::kAvgIterations);
}

void BM_BodyFollowFrame(benchmark::State& state) {
    Arena arena;
    using Clock = ThreadClock;
    double heads = 0.0, follow = 0.0, physics = 0.0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        arena.MoveHeads();
        const auto t1 = Clock::now();
        Engine::Scene::Current().RunLateUpdate();
        const auto t2 = Clock::now();
        Engine::PhysicsWorld::Instance().Step();  // grid update and the 81 heads' contacts
        const auto t3 = Clock::now();
        heads += std::chrono::duration<double>(t1 - t0).count();
        follow += std::chrono::duration<double>(t2 - t1).count();
        physics += std::chrono::duration<double>(t3 - t2).count();
    }
    SetPerPartCounter(state, "ns_per_part", heads + follow + physics);
    SetPerPartCounter(state, "follow_ns_per_part", follow);
    SetPerPartCounter(state, "physics_ns_per_part", physics);
    state.counters["parts"] = kParts;
    state.counters["bytes_per_part"] = arena.bytesPerPart;
    int contacts = 0;
    for (const BenchSnake* s : arena.snakes) contacts += s->contacts;
    benchmark::DoNotOptimize(contacts);
    const double n = static_cast<double>(state.iterations()) * kParts;
    // once, for the long run that decides the figures, not for the short runs that size it
    if (n > 0 && heads + follow + physics >= 1.0)
        std::printf(
            "Body follow, %d parts: %.1f ns a part a frame (follow %.1f, physics %.1f; target "
            "15), %.0f heap bytes a part (target 150)\n",
            kParts, (heads + follow + physics) * 1e9 / n, follow * 1e9 / n, physics * 1e9 / n,
            arena.bytesPerPart);
}
BENCHMARK(BM_BodyFollowFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The same arena through the engine's whole frame (no renderer attached).
void BM_BodyFollowFullFrame(benchmark::State& state) {
    Arena arena;
    using Clock = ThreadClock;
    double total = 0.0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        arena.MoveHeads();
        Engine::FrameLoop::RunFrame(kFrame);
        total += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    SetPerPartCounter(state, "ns_per_part", total);
}
BENCHMARK(BM_BodyFollowFullFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
}  // namespace Coilrush
