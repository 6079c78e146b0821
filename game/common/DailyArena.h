#pragma once
// The daily arena: one arena a UTC day, the same for every player that day. Its seed comes from
// the day alone, its mode and its twist (double food, a crowd, a small arena, ...) from the
// seed, so no network is needed to agree on it. The twists themselves are a table in the
// scene code (DailyTwists); here is only the rule that picks one, and which arena the next
// match builds.
#include <cstdint>
#include <optional>

namespace Coilrush {

struct DailyArenaPick {
    std::int64_t day = 0;         // days since 1970-01-01, UTC
    std::uint64_t seed = 0;       // the random stream the arena is built from
    int mode = 0;                 // a GameMode
    std::uint32_t twistRoll = 0;  // the twist table picks its entry from it
    bool operator==(const DailyArenaPick&) const = default;
};

DailyArenaPick PickDailyArena(std::int64_t day);

struct DailyArena {
    // The arena the next "Game" build plays: set by the daily card's play button (and by a
    // replay of a daily match), kept for a restart, cleared by the menu.
    static inline std::optional<DailyArenaPick> next;
};

}  // namespace Coilrush
