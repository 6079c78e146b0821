#pragma once
// The soak run (--soak): the game plays itself match after match for hours of game time, and
// once a game minute says how much memory the process holds, so a leak shows as a rising line.
// A match that has ended is followed by a new one once its game-over panel has been up 3 s; an
// Elimination match still running after the match limit is ended by the runner.
#include <string>

namespace Coilrush {

class SoakRunner {
  public:
    // Its lines go to stdout.
    explicit SoakRunner(double matchLimitSeconds);
    // After every headless frame (1/60 s of game time each).
    void AfterFrame(long frame);
    // The closing line: game time, matches and the peak.
    void Finish(long frames);

  private:
    void Report(long frame);

    long matchLimitFrames_;
    long matchStartFrame_ = -1;  // -1: no arena running
    long finishedAtFrame_ = -1;  // the frame the current match was seen finished
    int matches_ = 0;            // matches started
    int endedByLimit_ = 0;       // matches the runner had to end
};

// Resident and peak resident memory of this process, and the heap its allocations hold, in kB
// (0 where it cannot be read). Resident memory that rises while the heap stays level is the
// allocator keeping freed pages, not objects left alive.
struct MemoryUse {
    long rssKb = 0;
    long peakKb = 0;
    long heapKb = 0;
};
MemoryUse ReadMemoryUse();

}  // namespace Coilrush
