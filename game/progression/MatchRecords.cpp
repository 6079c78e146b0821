/*
 * Keeps match records as preference values: plain numbers for the bests and peaks, and two texts
 * for the history and the daily play time. A write reads the stored text, parses it, applies a
 * rule to the plain values, then formats and stores the whole text again. History entries read
 * "mode,score,rank,kills" and day entries "day:seconds", both joined by ';'. Parsing and
 * formatting must agree on that layout and on the number ranges, or stored entries are dropped at
 * the next read.
 */
#include "game/progression/MatchRecords.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "game/common/MatchData.h"
#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "game/progression/PrefsText.h"
#include "platform/log/Log.h"

namespace Coilrush {
namespace {

// Bounds past which a stored number cannot be the game's own.
constexpr int kMaxScore = 1'000'000'000;
constexpr int kMaxRank = 100'000;
constexpr int kMaxKills = 1'000'000;
constexpr std::int64_t kMaxDay = 10'000'000;  // the year 29349
constexpr int kSecondsPerDay = 86400;

// Keeps empty parts, so "1,,2" gives three and a trailing separator adds an empty last one. The
// parts are views into text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char by) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    while (from <= text.size()) {
        // With no separator left, at becomes the text's size; from then passes the end and stops
        // the loop.
        const std::size_t at = std::min(text.find(by, from), text.size());
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    return parts;
}

// The whole text must be the number: "12x", " 12" and "+12" all fail. On failure out keeps its
// value.
template <typename Int>
bool ReadNumber(std::string_view text, Int lo, Int hi, Int& out) {
    Int v{};
    const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (err != std::errc{} || end != text.data() + text.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

void Dropped(std::vector<std::string>* warnings, const char* key, std::string_view entry) {
    // A caller that passes null gets the same entries dropped, without a message.
    if (!warnings) return;
    warnings->push_back(std::string("prefs: \"") + key + "\" entry " + ShortForLog(entry, true) +
                        " is unreadable or out of range; dropped");
}

void LogAll(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) Engine::Log::Warning(line);
}

// Logs dropped entries on each read; they leave the store itself only when StoreMatch next writes
// the history back.
std::vector<MatchRecord> StoredHistory(const PreferenceStore& prefs) {
    std::vector<std::string> warnings;
    auto matches = ParseMatchHistory(prefs.GetString(PrefKeys::kMatchHistory, ""), &warnings);
    LogAll(warnings);
    return matches;
}

std::vector<DayPlayTime> StoredDays(const PreferenceStore& prefs) {
    std::vector<std::string> warnings;
    auto days = ParsePlayTimeByDay(prefs.GetString(PrefKeys::kPlayTimeByDay, ""), &warnings);
    LogAll(warnings);
    return days;
}

// A count kept as the most a match reached: a negative one is read as none.
int ReadPeak(const PreferenceStore& prefs, const char* key) {
    const int v = prefs.GetInt(key, 0);
    if (v >= 0) return v;
    Engine::Log::Warning(std::string("prefs: \"") + key + "\" " + std::to_string(v) +
                         " out of range, using 0");
    return 0;
}

void RaisePeak(PreferenceStore& prefs, const char* key, int value) {
    // ReadPeak has already turned a negative stored value into 0, so only a value above 0 can
    // replace it.
    if (value > ReadPeak(prefs, key)) prefs.SetInt(key, value);
}

}  // namespace

// ---- the stored texts ----

std::vector<MatchRecord> ParseMatchHistory(std::string_view text,
                                           std::vector<std::string>* warnings) {
    std::vector<MatchRecord> out;
    if (text.empty()) return out;
    for (std::string_view entry : Split(text, ';')) {
        const std::vector<std::string_view> f = Split(entry, ',');
        MatchRecord m;
        // The field count is tested first, so f[0] to f[3] exist when they are read.
        if (f.size() != 4 || !ReadNumber(f[0], 0, static_cast<int>(kEliminationMode), m.modeID) ||
            !ReadNumber(f[1], 0, kMaxScore, m.score) || !ReadNumber(f[2], 1, kMaxRank, m.rank) ||
            !ReadNumber(f[3], 0, kMaxKills, m.kills)) {
            Dropped(warnings, PrefKeys::kMatchHistory, entry);
            continue;
        }
        out.push_back(m);
    }
    // a history longer than the game keeps was written by someone else: its newest part stays
    if (out.size() > kKeptMatches)
        out.erase(out.begin(), out.end() - static_cast<std::ptrdiff_t>(kKeptMatches));
    return out;
}

std::string FormatMatchHistory(const std::vector<MatchRecord>& matches) {
    std::string out;
    for (const MatchRecord& m : matches) {
        if (!out.empty()) out += ';';
        out += std::to_string(m.modeID) + ',' + std::to_string(m.score) + ',' +
               std::to_string(m.rank) + ',' + std::to_string(m.kills);
    }
    return out;
}

std::vector<DayPlayTime> ParsePlayTimeByDay(std::string_view text,
                                            std::vector<std::string>* warnings) {
    std::vector<DayPlayTime> out;
    if (text.empty()) return out;
    for (std::string_view entry : Split(text, ';')) {
        const std::vector<std::string_view> f = Split(entry, ':');
        DayPlayTime d;
        // The type is spelled out because the literal 0 is an int and would clash with the 64-bit
        // bound in deduction. A day listed twice keeps its first entry; the later one is dropped.
        if (f.size() != 2 || !ReadNumber<std::int64_t>(f[0], 0, kMaxDay, d.day) ||
            !ReadNumber(f[1], 0, kSecondsPerDay, d.seconds) ||
            std::any_of(out.begin(), out.end(),
                        [&](const DayPlayTime& o) { return o.day == d.day; })) {
            Dropped(warnings, PrefKeys::kPlayTimeByDay, entry);
            continue;
        }
        out.push_back(d);
    }
    return out;
}

std::string FormatPlayTimeByDay(const std::vector<DayPlayTime>& days) {
    std::string out;
    for (const DayPlayTime& d : days) {
        if (!out.empty()) out += ';';
        out += std::to_string(d.day) + ':' + std::to_string(d.seconds);
    }
    return out;
}

// ---- rules ----

bool IsNewModeBest(std::optional<int> modeBest, int allModesBest, int score) {
    // An equal score is no new best. With the mode's best unknown and 500 over all modes, 400
    // gives false and 501 true.
    return score > (modeBest ? *modeBest : allModesBest);
}

std::array<int, kKeptDays> PlayTimeWindow(const std::vector<DayPlayTime>& days,
                                          std::int64_t today) {
    std::array<int, kKeptDays> window{};
    for (const DayPlayTime& d : days) {
        // With 14 days kept, today lands at index 13 and the day 13 back at index 0; 14 back or a
        // future day is left out.
        const std::int64_t back = today - d.day;  // 0: today
        if (back >= 0 && back < kKeptDays)
            window[static_cast<std::size_t>(kKeptDays - 1 - back)] = d.seconds;
    }
    return window;
}

std::vector<MatchRecord> WithMatch(std::vector<MatchRecord> history, const MatchRecord& match) {
    history.push_back(match);
    if (history.size() > kKeptMatches)
        history.erase(history.begin(), history.end() - static_cast<std::ptrdiff_t>(kKeptMatches));
    return history;
}

std::vector<DayPlayTime> WithPlayTime(std::vector<DayPlayTime> days, std::int64_t today,
                                      int seconds) {
    // For today = 100 this keeps days 87 to 100. Later days go too, so a clock set back loses what
    // was stored ahead of it.
    std::erase_if(days, [today](const DayPlayTime& d) {
        return d.day > today || today - d.day >= kKeptDays;
    });
    auto it = std::find_if(days.begin(), days.end(),
                           [today](const DayPlayTime& d) { return d.day == today; });
    if (it == days.end()) it = days.insert(days.end(), DayPlayTime{today, 0});
    // a match that ran across midnight counts where it ended, never past a whole day
    it->seconds = std::clamp(it->seconds + std::max(seconds, 0), 0, kSecondsPerDay);
    return days;
}

// ---- the profile ----

std::optional<int> ReadModeBest(const PreferenceStore& prefs, int modeID) {
    // Tested first because modeID indexes the key table below.
    if (!IsKnownGameMode(modeID)) return std::nullopt;
    const char* key = PrefKeys::kModeBestScores[modeID];
    if (!prefs.HasKey(key)) {
        // a profile that never scored has nothing better in any mode
        if (prefs.GetInt(PrefKeys::kSavedBestScore, 0) <= 0) return 0;
        return std::nullopt;
    }
    // The key exists, so getting INT_MIN back is taken as an unreadable value, which leaves the
    // best unknown rather than 0.
    const int v = prefs.GetInt(key, INT_MIN);  // a text there: the store says so
    if (v == INT_MIN) return std::nullopt;
    if (v < 0) {
        Engine::Log::Warning(std::string("prefs: \"") + key + "\" " + std::to_string(v) +
                             " out of range, read as no best yet");
        return std::nullopt;
    }
    return v;
}

RecordsView ReadRecords(const PreferenceStore& prefs, std::int64_t today) {
    RecordsView v;
    for (int mode = kTimedMode; mode <= kEliminationMode; ++mode)
        v.modeBests[static_cast<std::size_t>(mode)] = ReadModeBest(prefs, mode);
    // Negative totals become 0 silently here, while the two peaks below log a warning.
    v.allModesBest = std::max(prefs.GetInt(PrefKeys::kSavedBestScore, 0), 0);
    v.totalKills = std::max(prefs.GetInt(PrefKeys::kTotalKills, 0), 0);
    v.mostKillsInMatch = ReadPeak(prefs, PrefKeys::kMostKillsInMatch);
    v.longestSnake = ReadPeak(prefs, PrefKeys::kLongestSnake);
    v.matches = StoredHistory(prefs);
    v.dayPlayTime = PlayTimeWindow(StoredDays(prefs), today);
    v.today = today;
    return v;
}

bool StoreMatch(PreferenceStore& prefs, const MatchOutcome& match) {
    // Read before anything is written, as the comparisons below need the best from before this
    // match.
    const int allBest = prefs.GetInt(PrefKeys::kSavedBestScore, 0);
    // Stands only for an unknown mode, which gets no mode best and no history entry.
    bool newBest = match.score > allBest;
    if (IsKnownGameMode(match.modeID)) {
        // Must come before the all-modes best is raised: once that is positive, a mode without a
        // key reads as unknown instead of 0.
        const std::optional<int> modeBest = ReadModeBest(prefs, match.modeID);
        newBest = IsNewModeBest(modeBest, allBest, match.score);
        // from here on this profile knows every mode's best: the others are 0 until played
        if (allBest <= 0)
            for (const char* key : PrefKeys::kModeBestScores)
                if (!prefs.HasKey(key)) prefs.SetInt(key, 0);
        // An unknown best takes the score even when it earns no badge: with 500 over all modes, a
        // first 300 is stored and returns false, and a later 350 returns true.
        if (!modeBest || match.score > *modeBest)
            prefs.SetInt(PrefKeys::kModeBestScores[match.modeID], match.score);
        // Clamped to the ranges the parser accepts, so the new entry survives the next read; a
        // rank of 0 is stored as 1.
        prefs.SetString(
            PrefKeys::kMatchHistory,
            FormatMatchHistory(WithMatch(
                StoredHistory(prefs),
                {match.modeID, std::clamp(match.score, 0, kMaxScore),
                 std::clamp(match.rank, 1, kMaxRank), std::clamp(match.kills, 0, kMaxKills)})));
    }
    if (match.score > allBest) prefs.SetInt(PrefKeys::kSavedBestScore, match.score);
    RaisePeak(prefs, PrefKeys::kMostKillsInMatch, match.kills);
    // The higher of the two counts: longest 40 with score 55 offers 55 as the peak.
    RaisePeak(prefs, PrefKeys::kLongestSnake, std::max(match.longest, match.score));
    return newBest;
}

// Rewrites the whole text, so even 0 seconds adds an entry for today and removes days outside the
// window.
void AddPlayTime(PreferenceStore& prefs, std::int64_t today, int seconds) {
    prefs.SetString(PrefKeys::kPlayTimeByDay,
                    FormatPlayTimeByDay(WithPlayTime(StoredDays(prefs), today, seconds)));
}

}  // namespace Coilrush
