// Cost of generating the game's art and sound at start-up, in ms. The budget for everything
// together is well under 300 ms in a release build, of which the two music tracks take at most
// about 150 ms.
#include <benchmark/benchmark.h>

#include "game/art/ArenaArt.h"
#include "game/art/EffectArt.h"
#include "game/art/FoodArt.h"
#include "game/art/Music.h"
#include "game/art/SnakeSkins.h"
#include "game/art/Sounds.h"
#include "game/art/UiArt.h"

namespace Coilrush::Art {
namespace {

// DoNotOptimize makes each result count as used, so the compiler cannot drop a call whose image
// nobody reads. The other groups below rely on it in the same way.
void MakeSkins() {
    for (int id = 0; id < kSnakeSkinCount; ++id) {
        benchmark::DoNotOptimize(MakeSnakeHead(id));
        benchmark::DoNotOptimize(MakeSnakeBody(id));
    }
}

void MakeArena() {
    for (int id = 0; id < kArenaFloorCount; ++id) benchmark::DoNotOptimize(MakeArenaFloor(id));
    benchmark::DoNotOptimize(MakeBorderTile());
    benchmark::DoNotOptimize(MakeOutsideFill());
}

void MakeFoodAndEffects() {
    // The number of icons is asked for skin by skin, so skins may differ in how many they have.
    for (int skin = 0; skin < kFoodSkinCount; ++skin)
        for (int icon = 0; icon < FoodIconCount(skin); ++icon)
            benchmark::DoNotOptimize(MakeFoodIcon(skin, icon));
    benchmark::DoNotOptimize(MakeFoodTrail());
    benchmark::DoNotOptimize(MakeGhostGlow());
    benchmark::DoNotOptimize(MakeBoostGlow());
    benchmark::DoNotOptimize(MakeMagnetCircle());
    benchmark::DoNotOptimize(MakeSoftDot());
    benchmark::DoNotOptimize(MakeSpark());
    benchmark::DoNotOptimize(MakeRing());
    benchmark::DoNotOptimize(MakeStar());
    benchmark::DoNotOptimize(MakeCrown());
    benchmark::DoNotOptimize(MakeTargetMarker());
}

void MakeUi() {
    // The sizes here and below are fixed arguments, so changing one changes the work and makes new
    // timings incomparable with earlier ones.
    benchmark::DoNotOptimize(MakeRoundedPanel(256, 128, 32));
    benchmark::DoNotOptimize(MakeButton(256, 96, 32));
    benchmark::DoNotOptimize(MakeCircle(128));
    benchmark::DoNotOptimize(MakeRingImage(128, 8.0f));
    for (int id = 0; id < kBoosterIconCount; ++id) benchmark::DoNotOptimize(MakeBoosterIcon(id));
    benchmark::DoNotOptimize(MakeBoostButtonIcon());
    // Both states of each toggle icon are drawn, so the group covers the off and on pictures
    // alike.
    for (bool on : {false, true}) {
        benchmark::DoNotOptimize(MakeSoundIcon(on));
        benchmark::DoNotOptimize(MakeMusicIcon(on));
    }
    benchmark::DoNotOptimize(MakeMinimapFrame());
}

void MakeEffectsSounds() {
    for (int id = 0; id < kSfxCount; ++id) benchmark::DoNotOptimize(MakeSfx(id));
}

// The tracks are picked by name and made one after the other, so the figure is the sum of both,
// not the longer of the two.
void MakeBothTracks() {
    benchmark::DoNotOptimize(MakeMusic("main"));
    benchmark::DoNotOptimize(MakeMusic("loop"));
}

// The group is a template argument rather than a runtime one, so each gets its own benchmark
// function. The library decides how many times the loop runs, and one pass makes the whole group
// once; the reported time is therefore per group, not per image or sound.
template <void (*Make)()>
void BM_Art(benchmark::State& state) {
    for (auto _ : state) Make();
}

// Runs the six groups in sequence on one thread, for the total that the budget above is about. A
// new group has to be called here as well as registered below, or the total will leave it out.
void MakeEverything() {
    MakeSkins();
    MakeArena();
    MakeFoodAndEffects();
    MakeUi();
    MakeEffectsSounds();
    MakeBothTracks();
}

BENCHMARK(BM_Art<MakeSkins>)->Name("Art/SnakeSkins")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Art<MakeArena>)->Name("Art/ArenaTiles")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Art<MakeFoodAndEffects>)->Name("Art/FoodAndEffects")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Art<MakeUi>)->Name("Art/Ui")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Art<MakeEffectsSounds>)->Name("Art/SoundEffects")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Art<MakeBothTracks>)->Name("Art/Music")->Unit(benchmark::kMillisecond);
// Timed by its own runs rather than added up from the six lines above, so it can differ a little
// from their sum.
BENCHMARK(BM_Art<MakeEverything>)->Name("Art/Everything")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Coilrush::Art
