#pragma once
// The statistics page's watch buttons: the last match and the best one, at the foot of its
// matches tab.
namespace Coilrush {

class StatsPanel;

void BuildStatsWatchButtons(StatsPanel& panel);

}  // namespace Coilrush
