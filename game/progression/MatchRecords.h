#pragma once
// The player's records beyond the all-modes best: a best score per mode, the most kills in one
// match, the longest snake, the last matches (score, rank, kills) and the time played on each
// of the last two weeks' UTC days. The game-over card stores a finished match here, the match
// controller adds the seconds played, and the menu and the statistics page read it all back.
//
// A profile kept before the per-mode bests has a best of all modes but no record of which mode
// made it. A mode's best is then unknown, not 0: the first match of that mode stores its score
// as the mode's best and earns "NEW BEST!" only when it also beats the all-modes best, the one
// best that profile knew of, so the badge never claims a record the player may already hold
// higher. A profile that never scored knows every mode's best is 0.
//
// Stored values that cannot be right (a negative best, an entry naming no mode) are logged
// with their key and replaced by a safe reading; nothing else of the profile is touched.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Coilrush {

class PreferenceStore;

inline constexpr std::size_t kKeptMatches = 30;  // the history holds the last 30 matches
inline constexpr int kKeptDays = 14;             // and the play time of the last 14 days

struct MatchRecord {
    int modeID = 0;
    int score = 0;
    int rank = 0;  // 1: first place
    int kills = 0;
    bool operator==(const MatchRecord&) const = default;
};

struct DayPlayTime {
    std::int64_t day = 0;  // UTC days since 1970-01-01
    int seconds = 0;
    bool operator==(const DayPlayTime&) const = default;
};

// ---- the stored texts ----
// Entries that do not read as numbers in range are dropped, each with one line in `warnings`.
std::vector<MatchRecord> ParseMatchHistory(std::string_view text,
                                           std::vector<std::string>* warnings);
std::string FormatMatchHistory(const std::vector<MatchRecord>& matches);
std::vector<DayPlayTime> ParsePlayTimeByDay(std::string_view text,
                                            std::vector<std::string>* warnings);
std::string FormatPlayTimeByDay(const std::vector<DayPlayTime>& days);

// ---- rules over plain values ----
// Whether a score is a new best of its mode: above the mode's best when it is known, above the
// all-modes best when it is not.
bool IsNewModeBest(std::optional<int> modeBest, int allModesBest, int score);
// The seconds of each of the kKeptDays days up to `today`, oldest first; days outside the
// window (a clock set back, a day long gone) count for none.
std::array<int, kKeptDays> PlayTimeWindow(const std::vector<DayPlayTime>& days, std::int64_t today);
// `history` with `match` added at its end, keeping the last kKeptMatches.
std::vector<MatchRecord> WithMatch(std::vector<MatchRecord> history, const MatchRecord& match);
// `days` with `seconds` added to `today`, keeping only the window up to `today`.
std::vector<DayPlayTime> WithPlayTime(std::vector<DayPlayTime> days, std::int64_t today,
                                      int seconds);

// ---- the profile ----
// A mode's best: nullopt while unknown (see above), with a warning for a value out of range.
std::optional<int> ReadModeBest(const PreferenceStore& prefs, int modeID);
// The whole record as the statistics page shows it.
struct RecordsView {
    std::array<std::optional<int>, 5> modeBests{};  // by mode number
    int allModesBest = 0;
    int totalKills = 0;
    int mostKillsInMatch = 0;
    int longestSnake = 0;
    std::vector<MatchRecord> matches;          // oldest first
    std::array<int, kKeptDays> dayPlayTime{};  // oldest first, the last is today
    std::int64_t today = 0;
};
RecordsView ReadRecords(const PreferenceStore& prefs, std::int64_t today);

// A finished match. `longest` is the most body parts the player's snake reached in it.
struct MatchOutcome {
    int modeID = 0;
    int score = 0;
    int rank = 0;
    int kills = 0;
    int longest = 0;
};
// Stores the match: the mode's best and the all-modes best when beaten, the most kills, the
// longest snake and the history entry. Returns whether it is a new best of its mode (the
// card's "NEW BEST!").
bool StoreMatch(PreferenceStore& prefs, const MatchOutcome& match);
// Adds seconds played to today's entry of the play-time record.
void AddPlayTime(PreferenceStore& prefs, std::int64_t today, int seconds);

}  // namespace Coilrush
