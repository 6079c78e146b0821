// Cost of a label handed a 100 kB name (a player may type or paste any length): laying it out
// once when it changes, and drawing it every frame with its outline (nine passes) as a name
// label in a 300 x 60 rectangle on a 1280 x 720 canvas, running on past its sides, cut at them
// or shrunk. Reported in ms; a frame's whole interface budget is about 1 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Scene.h"
#include "platform/frame/FrameLoop.h"
#include "platform/log/Log.h"
#include "platform/render/Font.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

namespace Engine {
namespace {

std::string LongName() {
    std::string name;
    while (name.size() < 100 * 1024) name += "Snake-of-many-names ";
    return name;
}

void BM_LayOutLongName(benchmark::State& state) {
    const std::string name = LongName();
    const std::string other = name + "!";
    TextLayout layout;
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;  // a different text each time, so every pass lays out
        benchmark::DoNotOptimize(Font::Default().Layout(flip ? name : other, layout));
    }
    state.counters["glyphs"] = static_cast<double>(layout.GlyphCount());
}
BENCHMARK(BM_LayOutLongName)->Unit(benchmark::kMillisecond);

void BM_DrawLongNameLabel(benchmark::State& state) {
    FrameLoop::ResetEngine();
    Log::SetEcho(false);
    auto* canvas = Scene::Current().CreateObject("Canvas")->AddComponent<UICanvas>();
    canvas->referenceResolution = {1280.0f, 720.0f};
    UIRect* rect = UIRect::Create("Name", &canvas->transform());
    rect->sizeDelta = {300.0f, 60.0f};
    auto* label = rect->gameObject().AddComponent<UIText>();
    label->text = LongName();
    label->fontSize = 32.0f;
    label->align = TextAlign::Center;
    label->verticalAlign = VerticalAlign::Middle;
    label->outline = true;
    label->overflow = static_cast<TextOverflow>(state.range(0));
    DrawList list;
    UICanvas::DrawAll(list, 1280, 720);  // the one layout, and storage at its working size
    for (auto _ : state) {
        list.Clear();
        UICanvas::DrawAll(list, 1280, 720);
        benchmark::DoNotOptimize(list.QuadCount());
    }
    state.counters["quads"] = static_cast<double>(list.QuadCount());
    FrameLoop::ResetEngine();
}
BENCHMARK(BM_DrawLongNameLabel)
    ->Arg(static_cast<int>(TextOverflow::Overflow))
    ->Arg(static_cast<int>(TextOverflow::Clip))
    ->Arg(static_cast<int>(TextOverflow::Shrink))
    ->ArgName("overflow")
    ->Unit(benchmark::kMillisecond);

// For comparison: the same name drawn whole, every glyph of its nine passes, as a label that
// knows nothing of what can show would draw it.
void BM_DrawLongNameWhole(benchmark::State& state) {
    TextLayout layout;
    Font::Default().Layout(LongName(), layout);
    DrawList list;
    const auto drawAll = [&] {
        list.Clear();
        for (int pass = 0; pass < 9; ++pass)
            Font::Default().Draw(list, layout, {640.0f, 340.0f}, 32.0f, Color::White(),
                                 TextAlign::Center);
    };
    drawAll();
    for (auto _ : state) {
        drawAll();
        benchmark::DoNotOptimize(list.QuadCount());
    }
    state.counters["quads"] = static_cast<double>(list.QuadCount());
}
BENCHMARK(BM_DrawLongNameWhole)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Engine
