/*
 * Derives a day's seed, mode and twist by integer mixing alone, so equal days give equal picks.
 */
#include "game/common/DailyArena.h"

#include "game/common/MatchData.h"

namespace Coilrush {
namespace {

// splitmix64: neighbouring days give unrelated seeds.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

}  // namespace

DailyArenaPick PickDailyArena(std::int64_t day) {
    DailyArenaPick p;
    p.day = day;
    p.seed = Mix(static_cast<std::uint64_t>(day) ^ 0xc011c0de5eedull);
    const std::uint64_t rolls = Mix(p.seed);
    // The + 1 lets kEliminationMode itself be drawn: remainders run from 0 up to it.
    p.mode = static_cast<int>(rolls % (kEliminationMode + 1));
    // Upper 32 bits of the same roll.
    p.twistRoll = static_cast<std::uint32_t>(rolls >> 32);
    return p;
}

}  // namespace Coilrush
