/*
 * Puts the statistics page's state into the snapshot under the key "stats", working from a single
 * RecordsView whether it came from the panel or from the stored records, so both cases give the
 * same fields.
 */
#include "game/shell/StatsSnapshot.h"

#include "game/progression/PreferenceStore.h"
#include "game/shell/StatsPanel.h"
#include "platform/core/GameObject.h"
#include "platform/time/UtcClock.h"

namespace Coilrush {

void AddStatsSnapshot(nlohmann::json& root) {
    const StatsPanel* panel = StatsPanel::instance.Get();
    // False when there is no panel at all, which also keeps the Shown() call below from going
    // through a null pointer.
    const bool open = panel && panel->gameObject().activeInHierarchy();
    // an open page reports what it drew; otherwise what it would draw if opened now
    const RecordsView v =
        open ? panel->Shown()
             : ReadRecords(PreferenceStore::Instance(), Engine::UtcClock::Today());
    nlohmann::json matches = nlohmann::json::array();
    for (const MatchRecord& m : v.matches)
        matches.push_back(
            {{"mode", m.modeID}, {"score", m.score}, {"rank", m.rank}, {"kills", m.kills}});
    nlohmann::json bests = nlohmann::json::array();
    // An unknown best still takes up an entry, as null, so the modes after it keep their
    // positions.
    for (const auto& best : v.modeBests) bests.push_back(best ? nlohmann::json(*best) : nullptr);
    root["stats"] = {
        {"open", open},
        {"tab", panel ? StatsPanel::kTabNames[panel->CurrentTab()] : "matches"},
        {"matches", std::move(matches)},
        {"modeBests", std::move(bests)},
        {"allModesBest", v.allModesBest},
        {"longestSnake", v.longestSnake},
        {"mostKillsInMatch", v.mostKillsInMatch},
        {"totalKills", v.totalKills},
        {"daySeconds", v.dayPlayTime},
        {"today", v.today},
    };
}

}  // namespace Coilrush
