#pragma once
// Where the last match's replay and the best one are kept: beside the profile, in files (or the
// browser's page storage) of their own, each replaced whole and durably the way the profile is,
// so a crash leaves the old replay or the new one and never touches the profile. A profile in
// memory only (tests, a replay's own profile) keeps them in memory. A profile another running
// copy holds keeps nothing new.
#include <optional>
#include <string>

#include "game/input/ReplayFile.h"

namespace Coilrush {

class ReplayShelf {
  public:
    enum class Which { kLast, kBest };

    // The last match always; the best too when it scored at least as much as the kept best.
    static void Keep(const Replay& replay);
    // The kept replay, or empty with a one-line reason in `error`.
    static std::optional<Replay> Load(Which which, std::string* error = nullptr);
    static bool Has(Which which);
    // The place a replay is kept for a profile at `profilePath` (empty: none).
    static std::string PlaceOf(Which which, const std::string& profilePath);
    // Forgets what is held in memory (tests; a reset of progress).
    static void Reset();
};

}  // namespace Coilrush
