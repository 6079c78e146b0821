// Cost of building a frame's draw list without a GPU: 20,000 body parts (128 px ring texture)
// in 100 snake-like chains over a 200 x 200 arena, held as the game holds them: each snake's
// parts in arrays drawn by one chain under the snake's object, every part a little deeper than
// the one before, the whole body moving a little every frame. A repeating floor lies under
// them, and an orthographic camera of size 12 looks at a busy spot of a 1280 x 720 screen, or
// (WholeArena) at every part at once. Reported in ms per frame; the budgets on one core:
// 0.15 ms for the typical view, 1 ms for the whole arena.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/frame/FrameLoop.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Font.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteChain.h"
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

// The snakes: each body's points and turns, kept here as a snake keeps its arrays.
struct Body {
    std::vector<Vec2> points;
    std::vector<float> degrees;
};
std::vector<Body>& Bodies() {
    static std::vector<Body> bodies;
    return bodies;
}

// Moves every body a little along itself, as a frame of the game does: the chains' arrays
// change in place.
void MoveBodies(int frame) {
    const float wobble = 0.01f * std::sin(static_cast<float>(frame) * 0.1f);
    for (Body& b : Bodies())
        for (Vec2& p : b.points) p = p + Vec2{wobble, -wobble};
}

// Builds the arena and returns the camera, parked on the first chain's head; with
// wholeArena, the camera sees every part.
Camera* BuildArena(float orthographicSize, bool wholeArena = false) {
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

    // Chains wander from random starts, turned back at the arena's edge; a deterministic seed
    // keeps runs comparable.
    std::uint32_t state = 12345;
    const auto next01 = [&] {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    };
    Vec2 firstHead;
    float reach = 0.0f;  // the farthest any part lies from the centre, on either axis
    Bodies().assign(kChains, Body{});
    for (int c = 0; c < kChains; ++c) {
        Body& body = Bodies()[static_cast<std::size_t>(c)];
        Vec2 p{(next01() * 2 - 1) * kArenaHalf * 0.9f, (next01() * 2 - 1) * kArenaHalf * 0.9f};
        float heading = next01() * 6.2831853f;
        if (c == 0) firstHead = p;
        for (int i = 0; i < kPartsPerChain; ++i) {
            body.points.push_back(p);
            body.degrees.push_back(heading * 57.29578f);
            reach = std::max({reach, std::fabs(p.x), std::fabs(p.y)});
            heading += (next01() - 0.5f) * 0.3f;
            Vec2 next = p + Vec2{std::cos(heading), std::sin(heading)} * kPartSpacing;
            if (std::fabs(next.x) > kArenaHalf || std::fabs(next.y) > kArenaHalf) {
                heading += 3.1415927f;
                next = p + Vec2{std::cos(heading), std::sin(heading)} * kPartSpacing;
            }
            p = next;
        }
        GameObject* snake = scene.CreateObject("Snake");
        snake->transform.localPosition = {0, 0, 0.0001f * static_cast<float>(c * kPartsPerChain)};
        auto* chain = snake->AddComponent<SpriteChain>();
        chain->sprite = {ring, {1.0f, 1.0f}};
        chain->color = {1.0f, 0.6f, 0.2f, 1.0f};
        chain->points = body.points.data();
        chain->degrees = body.degrees.data();
        chain->count = kPartsPerChain;
    }
    GameObject* camObj = scene.CreateObject("Main Camera");
    auto* cam = camObj->AddComponent<Camera>();
    if (wholeArena) {
        // every part inside the 16:9 view, a part's size to spare
        camObj->transform.localPosition = {0, 0, -10};
        cam->orthographicSize = reach + 1.0f;
    } else {
        camObj->transform.localPosition = {firstHead.x, firstHead.y, -10};
        cam->orthographicSize = orthographicSize;
    }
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
    int frame = 0;
    for (auto _ : state) {
        MoveBodies(++frame);
        benchmark::DoNotOptimize(renderer.BuildFrame().QuadCount());
    }
    Report(state, renderer);
    FrameLoop::ResetEngine();
}
BENCHMARK(BM_BuildFrameTypicalView)->Unit(benchmark::kMillisecond);

// The worst case: the whole arena on screen, every part sorted and emitted.
void BM_BuildFrameWholeArena(benchmark::State& state) {
    BuildArena(0.0f, true);
    Renderer renderer;
    renderer.BuildFrame();
    int frame = 0;
    for (auto _ : state) {
        MoveBodies(++frame);
        benchmark::DoNotOptimize(renderer.BuildFrame().QuadCount());
    }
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
