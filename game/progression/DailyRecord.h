#pragma once
// What the profile keeps of the daily arena: the days played in a row and the best score of
// the day, as rules over plain values beside the two calls that read and write them.
#include <cstdint>

namespace Coilrush {

class PreferenceStore;

struct DailyRecord {
    int lastDay = -1;  // the last day a daily match began; -1: never
    int streak = 0;    // days in a row up to lastDay
    int bestDay = -1;  // the day `best` was scored on
    int best = 0;
    bool operator==(const DailyRecord&) const = default;
};

// A daily match begins on `today`: the streak grows by a day after yesterday, stays within a
// day, and starts again at one after a gap (or a clock set back).
DailyRecord AfterDailyPlayed(DailyRecord r, int today);
// A daily match of `day` ended with `score`: the day's best keeps the higher.
DailyRecord AfterDailyScore(DailyRecord r, int day, int score);
// The streak as shown on `today`: still alive when the last day played was today or
// yesterday, 0 otherwise.
int StreakOn(const DailyRecord& r, int today);
// `day`'s best score, 0 when no daily match of that day ended.
int BestOn(const DailyRecord& r, int day);

DailyRecord LoadDailyRecord(const PreferenceStore& prefs);
void SaveDailyRecord(PreferenceStore& prefs, const DailyRecord& r);

}  // namespace Coilrush
