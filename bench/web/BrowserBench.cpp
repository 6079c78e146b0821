// The Elimination benchmark built for the browser: the native benchmark's very runs, the result
// printed as one JSON line that the page's console hands to scripts/web/bench.sh.
//
// As natively, a first match warms up and the second is the one measured. Between the two the
// page returns to the browser once. The browser builds its optimised code on helper threads,
// which on the one pinned core get little time while a task runs; a page that never returns
// keeps running the first, slow code (measured: twice the p99 of a run that returns once). The
// game itself returns after every frame.
#include <emscripten/eventloop.h>

#include <cstdio>

#include "bench/ArenaRun.h"

namespace {

Coilrush::EliminationResult gCold;

void RunMeasuredMatch(void*) {
    const Coilrush::EliminationResult r = Coilrush::RunEliminationMatch();
    std::printf(
        "elimination: {\"mean_ms\": %.4f, \"p99_ms\": %.4f, \"max_ms\": %.4f, "
        "\"first20s_ms\": %.4f, \"frames\": %zu, \"bots_at_20s\": %d, \"bots_left\": %d, "
        "\"bot_frames\": %lld, \"digest\": \"%08x\", \"cold_mean_ms\": %.4f, "
        "\"cold_p99_ms\": %.4f}\n",
        r.costs.Mean(), r.costs.Percentile(0.99), r.costs.Percentile(1.0),
        r.costs.MeanOf(0, 20 * 60), r.costs.ms.size(), r.botsAt20s, r.botsLeft, r.botFrames,
        r.digest, gCold.costs.Mean(), gCold.costs.Percentile(0.99));
}

}  // namespace

int main() {
    gCold = Coilrush::RunEliminationMatch();
    emscripten_set_timeout(RunMeasuredMatch, 0, nullptr);
    return 0;  // the page keeps the program alive for the callback
}
