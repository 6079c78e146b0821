/*
 * Rules that take a record by value and return the next one, so nothing reaches the store until
 * SaveDailyRecord. The streak and the best carry separate days, which lets one change without the
 * other.
 */
#include "game/progression/DailyRecord.h"

#include <algorithm>

#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"

namespace Coilrush {

DailyRecord AfterDailyPlayed(DailyRecord r, int today) {
    // Only a positive streak counts as already played: 0 or less falls through and becomes 1.
    if (r.lastDay == today && r.streak > 0) return r;
    // Last day 9 with streak 3 gives 4 on day 10, but 1 on day 11.
    r.streak = r.lastDay == today - 1 && r.streak > 0 ? r.streak + 1 : 1;
    r.lastDay = today;
    return r;
}

DailyRecord AfterDailyScore(DailyRecord r, int day, int score) {
    if (r.bestDay != day) {
        r.bestDay = day;
        r.best = std::max(score, 0);
    } else {
        r.best = std::max(r.best, score);
    }
    return r;
}

int StreakOn(const DailyRecord& r, int today) {
    return r.lastDay == today || r.lastDay == today - 1 ? std::max(r.streak, 0) : 0;
}

int BestOn(const DailyRecord& r, int day) {
    return r.bestDay == day ? std::max(r.best, 0) : 0;
}

DailyRecord LoadDailyRecord(const PreferenceStore& prefs) {
    return {prefs.GetInt(PrefKeys::kDailyLastDay, -1), prefs.GetInt(PrefKeys::kDailyStreak, 0),
            prefs.GetInt(PrefKeys::kDailyBestDay, -1), prefs.GetInt(PrefKeys::kDailyBestScore, 0)};
}

void SaveDailyRecord(PreferenceStore& prefs, const DailyRecord& r) {
    // Compared with what the store reads now, so unchanged fields cause no write.
    const DailyRecord old = LoadDailyRecord(prefs);
    if (old.lastDay != r.lastDay) prefs.SetInt(PrefKeys::kDailyLastDay, r.lastDay);
    if (old.streak != r.streak) prefs.SetInt(PrefKeys::kDailyStreak, r.streak);
    if (old.bestDay != r.bestDay) prefs.SetInt(PrefKeys::kDailyBestDay, r.bestDay);
    if (old.best != r.best) prefs.SetInt(PrefKeys::kDailyBestScore, r.best);
}

}  // namespace Coilrush
