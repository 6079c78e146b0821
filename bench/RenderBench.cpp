// Cost of building a frame's draw list without a GPU: 20,000 body-part sprites (128 px ring
// texture) in 100 snake-like chains over a 200 x 200 arena, each part a little deeper than the
// one before (0.0001 per index, as body parts stack), a repeating floor under them, and an
// orthographic camera of size 12 over a busy spot of a 1280 x 720 screen. Reported in ms per
// frame; the budget is 2 ms on one core.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "platform/core/Scene.h"
#include "platform/frame/FrameLoop.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Font.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"

namespace Engine {
namespace {

constexpr int kChains = 100;
constexpr int kPartsPerChain = 200;
constexpr float kArenaHalf = 100.0f;  // world units
constexpr float kPartSpacing = 0.3f;  // world units between parts of a chain

Image RingImage(int size) {
    Image img(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            std::uint8_t* p = img.At(x, y);
            p[0] = p[1] = p[2] = static_cast<std::uint8_t>(255 * (1 - 0.4f * d));
            p[3] = d < 1 ? 255 : 0;
        }
    return img;
}

// Builds the arena and returns the camera, parked on the first chain's head.
Camera* BuildArena(float orthographicSize) {
    FrameLoop::ResetEngine();
    Renderer::ClearOverlays();
    TextureStore::Reset();
    Log::SetEcho(false);
    Scene& scene = Scene::Current();
    const TextureId ring = TextureStore::Create(RingImage(128));
    const TextureId floorTex = TextureStore::Create(RingImage(64), true);

    GameObject* floor = scene.CreateObject("Floor");
    floor->transform.localPosition = {0, 0, 10};
    auto* floorSprite = floor->AddComponent<SpriteRenderer>();
    floorSprite->sprite = {floorTex, {2 * kArenaHalf, 2 * kArenaHalf}};
    floorSprite->tiling = {50, 50};

    // Chains wander from random starts; a deterministic seed keeps runs comparable.
    std::uint32_t state = 12345;
    const auto next01 = [&] {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    };
    Vec3 firstHead;
    int index = 0;
    for (int c = 0; c < kChains; ++c) {
        Vec3 p{(next01() * 2 - 1) * kArenaHalf * 0.9f, (next01() * 2 - 1) * kArenaHalf * 0.9f, 0};
        float heading = next01() * 6.2831853f;
        if (c == 0) firstHead = p;
        for (int i = 0; i < kPartsPerChain; ++i, ++index) {
            GameObject* part = scene.CreateObject("Body");
            part->transform.localPosition = {p.x, p.y, 0.0001f * static_cast<float>(index)};
            part->transform.localRotationZ = heading * 57.29578f;
            auto* r = part->AddComponent<SpriteRenderer>();
            r->sprite = {ring, {1.0f, 1.0f}};
            r->color = {1.0f, 0.6f, 0.2f, 1.0f};
            heading += (next01() - 0.5f) * 0.3f;
            p += Vec3{std::cos(heading), std::sin(heading), 0} * kPartSpacing;
        }
    }
    GameObject* camObj = scene.CreateObject("Main Camera");
    camObj->transform.localPosition = {firstHead.x, firstHead.y, -10};
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = orthographicSize;
    return cam;
}

void Report(benchmark::State& state, const Renderer& renderer) {
    state.counters["visible"] = renderer.Stats().visibleSprites;
    state.counters["quads"] = renderer.Stats().quads;
    state.counters["batches"] = renderer.Stats().batches;
}

void BM_BuildFrameTypicalView(benchmark::State& state) {
    BuildArena(12.0f);
    Renderer renderer;
    renderer.BuildFrame();  // warm-up: storage reaches its working size
    for (auto _ : state) benchmark::DoNotOptimize(renderer.BuildFrame().QuadCount());
    Report(state, renderer);
    FrameLoop::ResetEngine();
}
BENCHMARK(BM_BuildFrameTypicalView)->Unit(benchmark::kMillisecond);

// The worst case: the whole arena on screen, every sprite sorted and emitted.
void BM_BuildFrameWholeArena(benchmark::State& state) {
    BuildArena(kArenaHalf);
    Renderer renderer;
    renderer.BuildFrame();
    for (auto _ : state) benchmark::DoNotOptimize(renderer.BuildFrame().QuadCount());
    Report(state, renderer);
    FrameLoop::ResetEngine();
}
BENCHMARK(BM_BuildFrameWholeArena)->Unit(benchmark::kMillisecond);

// A busy interface: 40 lines of tagged text a frame, drawn into the overlay pass.
void BM_DrawHudText(benchmark::State& state) {
    DrawList list;
    const Font& font = Font::Default();
    for (auto _ : state) {
        list.Clear();
        for (int i = 0; i < 40; ++i)
            font.Draw(list, "<color=yellow>12.</color> Player name   <color=#80ff80>1234</color>",
                      {10.0f, 20.0f * static_cast<float>(i)}, 18.0f, Color::White());
        benchmark::DoNotOptimize(list.QuadCount());
    }
    state.counters["quads"] = static_cast<double>(list.QuadCount());
}
BENCHMARK(BM_DrawHudText)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Engine
