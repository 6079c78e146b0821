// The Elimination benchmark built for the browser: the native benchmark's very run, its result
// printed as one JSON line that the page's console hands to scripts/web/bench.sh.
#include <cstdio>

#include "bench/ArenaRun.h"

int main() {
    const Coilrush::EliminationResult r = Coilrush::RunEliminationMatch();
    std::printf(
        "elimination: {\"mean_ms\": %.4f, \"p99_ms\": %.4f, \"max_ms\": %.4f, "
        "\"first20s_ms\": %.4f, \"frames\": %zu, \"bots_at_20s\": %d, \"bots_left\": %d, "
        "\"bot_frames\": %lld, \"digest\": \"%08x\"}\n",
        r.costs.Mean(), r.costs.Percentile(0.99), r.costs.Percentile(1.0),
        r.costs.MeanOf(0, 20 * 60), r.costs.ms.size(), r.botsAt20s, r.botsLeft, r.botFrames,
        r.digest);
    return 0;
}
