#pragma once
// Experience arithmetic over plain totals: which level a saved total stands at, and the total
// that reaches the next one. Totals are cumulative; levels run from 1 to 10.
namespace Coilrush {

constexpr int kMaxLevel = 10;
// What the top level reports as its next-level total: it has no next level, and a large round
// number keeps the menu's "total/next" text and the bar sensible.
constexpr int kTopLevelNextXP = 1000000;

// The level whose band holds currentXP: 1 below 200 (negative totals included), 10 from 76700.
int LevelForXP(int currentXP);
// The total at which that band ends (the next level starts); kTopLevelNextXP at the top level.
int NextLevelXPFor(int currentXP);

}  // namespace Coilrush
