/*
 * Wraps one daily match: waking saves the settings, applies the twist and records the day as
 * played, and the first frame after the finish records the score. Both records use the day in
 * pick, even if midnight passes during play.
 */
#include "game/match/DailyArenaMatch.h"

#include <string>

#include "game/progression/DailyRecord.h"
#include "game/progression/PreferenceStore.h"
#include "platform/log/Log.h"

namespace Coilrush {

void DailyArenaMatch::Awake() {
    if (DailyArena::next) pick = *DailyArena::next;
    savedSettings_ = MatchData::settings;
    if (twist) twist();  // after the match controller, which set the mode up as it woke
    PreferenceStore& prefs = PreferenceStore::Instance();
    // Saved on waking, so a match left early still counts as played.
    SaveDailyRecord(prefs, AfterDailyPlayed(LoadDailyRecord(prefs), static_cast<int>(pick.day)));
}

void DailyArenaMatch::Update() {
    // The finished flag stays set for many frames; scored_ makes the result count once.
    if (scored_ || !MatchData::state.isGameFinished) return;
    scored_ = true;
    PreferenceStore& prefs = PreferenceStore::Instance();
    const DailyRecord r = AfterDailyScore(LoadDailyRecord(prefs), static_cast<int>(pick.day),
                                          MatchData::state.playerScore);
    SaveDailyRecord(prefs, r);
    Engine::Log::Info("daily: match ended with " + std::to_string(MatchData::state.playerScore) +
                      ", the day's best is " + std::to_string(r.best));
}

void DailyArenaMatch::OnDestroy() {
    MatchData::settings = savedSettings_;
}

}  // namespace Coilrush
