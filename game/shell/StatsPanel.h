#pragma once
// The statistics page the profile opens: three tabs of pictures drawn from the saved records
// (MatchRecords.h). "Matches": the score of each of the last 30 matches as bars and its rank
// as a dot under it (first place at the top); "Modes": the best score of each mode as bars,
// with the longest snake and the kills; "Days": minutes played on each of the last 14 UTC
// days. Each opening reads the profile again. Keys and pads move the focus over the tabs and
// the close button, a pad's shoulder buttons turn to the tab beside; Escape or the pad's B
// closes it.
//
// The foot of the card (watchSlot) is left free on every tab for buttons that play a match
// back: a builder adds them under it, and they take part in the focus like any other button.
#include <array>
#include <string>
#include <vector>

#include "game/progression/MatchRecords.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/math/Vec.h"

namespace Engine {
class UIButton;
class UIRect;
class UIText;
}  // namespace Engine

namespace Coilrush {

class StatsPanel : public Engine::Component {
  public:
    static inline Engine::Handle<StatsPanel> instance;
    static void ResetStatics() { instance.Reset(); }
    static constexpr float kCloseDelay = 0.5f;
    enum Tab : int { kMatchesTab, kModesTab, kDaysTab, kTabCount };
    static constexpr const char* kTabNames[kTabCount] = {"matches", "modes", "days"};

    // ---- scene-set ----
    std::array<Engine::ObjectRef, kTabCount> pages;
    std::array<Engine::Handle<Engine::UIButton>, kTabCount> tabs;
    Engine::Color chosenColor{}, otherColor{};
    std::array<Engine::Color, 5> modeColors{};  // by mode number
    std::array<std::string, 5> modeNames{};
    Engine::Color todayColor{}, dayColor{}, dayLabelColor{};
    Engine::ObjectRef watchSlot;  // the foot of the card, free for playback buttons

    // the matches tab: one bar and one dot per kept match, oldest at the left
    struct MatchesChart {
        Engine::Handle<Engine::UIRect> bars;  // the area the score bars stand in
        Engine::Handle<Engine::UIRect> dots;  // the area the rank dots lie in
        std::vector<Engine::Handle<Engine::UIRect>> bar;
        std::vector<Engine::Handle<Engine::UIRect>> dot;
        Engine::Handle<Engine::UIText> topScore;    // "top 1,234"
        Engine::Handle<Engine::UIText> lowestRank;  // "top 1st, foot 25th"
        Engine::Handle<Engine::UIText> last;        // "Last match: 120 points, 3rd, 2 kills"
        Engine::ObjectRef empty;                    // "No matches yet", over the empty charts
    } matches;
    // the modes tab: one row per mode
    struct ModeRow {
        Engine::Handle<Engine::UIRect> track;
        Engine::Handle<Engine::UIRect> bar;
        Engine::Handle<Engine::UIText> value;
    };
    std::array<ModeRow, 5> modes;
    Engine::Handle<Engine::UIText> longestUI;    // body parts
    Engine::Handle<Engine::UIText> mostKillsUI;  // "most kills": in one match
    Engine::Handle<Engine::UIText> killsUI;      // in all
    // the days tab
    struct DaysChart {
        Engine::Handle<Engine::UIRect> bars;
        std::array<Engine::Handle<Engine::UIRect>, kKeptDays> bar;
        std::array<Engine::Handle<Engine::UIText>, kKeptDays> label;  // day of the month
        Engine::Handle<Engine::UIText> total;                         // "2 weeks: 1 h 20 min"
        Engine::Handle<Engine::UIText> most;                          // "most: 45 min"
        Engine::ObjectRef empty;  // "No play yet", over the empty chart
    } days;

    // ---- the panel ----
    void DisplayStatsPanel();
    void CloseStatsPanel();
    void CloseStatsPanelDelayed();
    void ShowTab(int tab);
    int CurrentTab() const { return tab_; }
    // Reads the profile and redraws every tab.
    void Refresh();
    // What the page shows now, as it was last read (the snapshot reports it).
    const RecordsView& Shown() const { return shown_; }

    // ---- lifecycle ----
    void Awake() override;
    void Update() override;  // a pad's shoulder buttons page through the tabs

  private:
    void DrawMatches();
    void DrawModes();
    void DrawDays();
    int tab_ = kMatchesTab;
    RecordsView shown_;
};

// ---- what the pictures say, as plain rules ----
// "1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st", ...
std::string Ordinal(int n);
// Whole minutes as "45 min", "1 h 20 min", "2 h"; seconds round down, "0 min" below a minute.
std::string MinutesText(int seconds);
// The height of a bar for `value` on a chart topped by `top`, in [0, full]: any value above 0
// shows at least `least`, so a short match still has a bar to see.
float BarHeight(int value, int top, float full, float least);

}  // namespace Coilrush
