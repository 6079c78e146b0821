#pragma once
// Real arenas full of bots, run headless through the "Game" scene exactly as the game builds it
// (no drawing), with each frame's cost recorded. Shared by the native benchmarks and the browser
// build's benchmark page, so both measure the very same run.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Coilrush {

struct FrameCosts {
    std::vector<double> ms;  // one entry per frame, milliseconds
    double Mean() const { return MeanOf(0, ms.size()); }
    double MeanOf(std::size_t first, std::size_t count) const;
    double Percentile(double p) const;
};

// A fresh program in the "Game" scene (booted through "Init") of the given mode, seed 3, the
// player's snake steering itself.
void LoadArena(int gameMode);

// Runs one frame of the headless step and returns its cost in milliseconds.
double TimedFrame();

struct EliminationResult {
    FrameCosts costs;
    int botsAt20s = 0;
    int botsLeft = 0;
    // The work done, for comparing runs of different builds: live bots summed over the frames,
    // and a hash of every live bot's position once a second. Equal digests mean the two runs
    // played the very same match.
    long long botFrames = 0;
    std::uint32_t digest = 0;
};

// Elimination: 80 bots and 500 food, 120 s of game time.
EliminationResult RunEliminationMatch();

}  // namespace Coilrush
