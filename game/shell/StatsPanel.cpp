/*
 * Draws the player's records as charts by moving, sizing and tinting interface pieces that already
 * exist. Opening the panel reads the records once into shown_, and the three Draw methods work
 * from that copy, so the pages agree with each other until the next Refresh. Tabs only switch
 * which page is visible and redraw nothing. Closing plays an animation and hides the object after
 * a delay, which a reopening has to cancel.
 */
#include "game/shell/StatsPanel.h"

#include <algorithm>

#include "game/art/Sounds.h"
#include "game/common/SceneRefs.h"
#include "game/progression/PreferenceStore.h"
#include "game/shell/SfxPlayer.h"
#include "game/shell/ShellRules.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/time/UtcClock.h"
#include "platform/ui/UIAnimator.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

namespace Coilrush {
namespace {

constexpr float kLeastBar = 4.0f;  // layout units: a bar above 0 never vanishes

void ClickSound() {
    if (SfxPlayer* sfx = SfxPlayer::instance.Get()) sfx->PlaySfx(SfxID::kClick, 1.0f);
}

void Tint(const Engine::Handle<Engine::UIButton>& button, Engine::Color color) {
    if (Engine::UIButton* b = button.Get())
        if (auto* img = b->GetComponent<Engine::UIImage>()) img->color = color;
}

void Paint(Engine::UIRect& r, Engine::Color color) {
    if (auto* img = r.GetComponent<Engine::UIImage>()) img->color = color;
}

// Puts a piece of a chart at (x, y) from its area's lower left, `size` large, or hides it.
void Place(const Engine::Handle<Engine::UIRect>& h, bool shown, Engine::Vec2 at = {},
           Engine::Vec2 size = {}) {
    Engine::UIRect* r = h.Get();
    if (!r) return;
    r->gameObject().SetActive(shown);
    if (!shown) return;
    // Anchors and pivot all go to the lower left corner, so the position counts from there and
    // sizeDelta is the piece's full size, whatever the scene had set.
    r->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    r->pivot = {0.0f, 0.0f};
    r->anchoredPosition = at;
    r->sizeDelta = size;
}

// A missing area counts as zero by zero, which makes BarHeight return 0 for its bars.
Engine::Vec2 SizeOf(const Engine::Handle<Engine::UIRect>& h) {
    const Engine::UIRect* r = h.Get();
    return r ? r->sizeDelta : Engine::Vec2{};
}

}  // namespace

// ---- rules ----

std::string Ordinal(int n) {
    // The tens digit singles out the teens: 11 and 112 have a 1 there and keep "th", while 21
    // becomes "21st".
    const int tens = (n / 10) % 10, last = n % 10;
    const char* suffix = "th";
    if (tens != 1 && last == 1) suffix = "st";
    if (tens != 1 && last == 2) suffix = "nd";
    if (tens != 1 && last == 3) suffix = "rd";
    return std::to_string(n) + suffix;
}

std::string MinutesText(int seconds) {
    // Part minutes are dropped and a negative time counts as none: 59 gives "0 min", 3600 "1 h"
    // and 3900 "1 h 5 min".
    const int minutes = std::max(seconds, 0) / 60;
    const int h = minutes / 60, m = minutes % 60;
    if (h == 0) return std::to_string(m) + " min";
    if (m == 0) return std::to_string(h) + " h";
    return std::to_string(h) + " h " + std::to_string(m) + " min";
}

float BarHeight(int value, int top, float full, float least) {
    if (value <= 0 || top <= 0) return 0.0f;
    const float share = std::min(static_cast<float>(value) / static_cast<float>(top), 1.0f);
    // A value of 1 against a top of 1000 in a 200 high area would be 0.2 high and is raised to a
    // least of 4. The inner min keeps the lower bound from exceeding the upper one, which
    // std::clamp does not allow.
    return std::clamp(share * full, std::min(least, full), full);
}

// ---- the panel ----

void StatsPanel::Awake() {
    instance = this;
}

void StatsPanel::Update() {
    // Both shoulder buttons in the same frame cancel out and leave the tab alone.
    const int step = (Engine::Input::GetPadButtonDown(Engine::PadButton::RightShoulder) ? 1 : 0) -
                     (Engine::Input::GetPadButtonDown(Engine::PadButton::LeftShoulder) ? 1 : 0);
    if (step == 0) return;
    ClickSound();
    // Adding kTabCount keeps the left side of the remainder from going negative when stepping back
    // from tab 0.
    ShowTab((tab_ + step + kTabCount) % kTabCount);  // round from the last to the first
}

void StatsPanel::DisplayStatsPanel() {
    ClickSound();
    // A close still waiting from a moment ago would otherwise hide the panel just reopened. The
    // name must match the one given to Invoke in CloseStatsPanel.
    CancelInvoke("CloseStatsPanelDelayed");
    gameObject().SetActive(true);
    Refresh();
    // tab_ outlives a close, so the panel reopens on the tab last shown.
    ShowTab(tab_);
    if (auto* anim = GetComponent<Engine::UIAnimator>()) anim->Play("StatsPopIn");
}

void StatsPanel::CloseStatsPanel() {
    ClickSound();
    if (auto* anim = GetComponent<Engine::UIAnimator>()) anim->Play("StatsPopOut");
    // The object stays active for kCloseDelay so that the closing animation can be seen.
    Invoke("CloseStatsPanelDelayed", &StatsPanel::CloseStatsPanelDelayed, kCloseDelay);
}

void StatsPanel::CloseStatsPanelDelayed() {
    gameObject().SetActive(false);
}

void StatsPanel::ShowTab(int tab) {
    // A tab out of range falls back to the matches page, so tab_ is a valid index from here on.
    tab_ = tab >= 0 && tab < kTabCount ? tab : kMatchesTab;
    for (int i = 0; i < kTabCount; ++i) {
        SetShown(pages[static_cast<std::size_t>(i)], i == tab_);
        Tint(tabs[static_cast<std::size_t>(i)], i == tab_ ? chosenColor : otherColor);
    }
}

void StatsPanel::Refresh() {
    shown_ = ReadRecords(PreferenceStore::Instance(), Engine::UtcClock::Today());
    DrawMatches();
    DrawModes();
    DrawDays();
}

void StatsPanel::DrawMatches() {
    const std::vector<MatchRecord>& list = shown_.matches;
    // a new profile sees the empty charts, and over them a line that says why
    SetShown(matches.empty, list.empty());
    // The lowest rank is the largest number. It starts at 1, so a list of nothing but wins leaves
    // it there.
    int topScore = 0, lowestRank = 1;
    for (const MatchRecord& m : list) {
        topScore = std::max(topScore, m.score);
        lowestRank = std::max(lowestRank, m.rank);
    }
    const Engine::Vec2 barArea = SizeOf(matches.bars), dotArea = SizeOf(matches.dots);
    // The slot depends on how many matches are kept, not on how many there are, so a short list
    // fills from the left with bars of the usual width.
    const float slot = barArea.x / static_cast<float>(kKeptMatches);
    const float barW = std::max(slot - 4.0f, 2.0f);
    // A dot is slightly wider than its bar but never taller than its area.
    const float dotD = std::min(barW + 2.0f, dotArea.y);
    for (std::size_t i = 0; i < matches.bar.size(); ++i) {
        const bool used = i < list.size();
        // Half the gap goes on either side: with a slot of 20 and a bar of 16, bar 2 starts at 40
        // + 2 = 42.
        const float x = static_cast<float>(i) * slot + (slot - barW) * 0.5f;
        // Pieces beyond the list get an empty record, so nothing reads past its end, and Place
        // hides them.
        const MatchRecord m = used ? list[i] : MatchRecord{};
        Place(matches.bar[i], used, {x, 0.0f},
              {barW, BarHeight(m.score, topScore, barArea.y, kLeastBar)});
        if (used)
            if (Engine::UIRect* r = matches.bar[i].Get())
                Paint(*r, modeColors[static_cast<std::size_t>(std::clamp(m.modeID, 0, 4))]);
        // first place at the top, the lowest rank shown at the bottom
        const float low = lowestRank > 1
                              ? static_cast<float>(m.rank - 1) / static_cast<float>(lowestRank - 1)
                              : 0.0f;
        // Taking dotD off the height keeps the whole dot inside the area. Rank 3 with a lowest
        // rank of 5 gives low = 0.5, halfway up.
        if (i < matches.dot.size())
            Place(matches.dot[i], used,
                  {x + (barW - dotD) * 0.5f, (1.0f - low) * (dotArea.y - dotD)}, {dotD, dotD});
    }
    SetText(matches.topScore, list.empty() ? "" : "top " + FormatGrouped(topScore));
    SetText(matches.lowestRank, list.empty() ? "" : "1st to " + Ordinal(lowestRank));
    if (!list.empty()) {
        // The newest match is the last in the list, and back() needs the check above that there is
        // one.
        const MatchRecord& m = list.back();
        const std::string& mode = modeNames[static_cast<std::size_t>(std::clamp(m.modeID, 0, 4))];
        SetText(matches.last, "Last: " + mode + ", " + FormatGrouped(m.score) + " points, " +
                                  Ordinal(m.rank) + ", " + std::to_string(m.kills) +
                                  (m.kills == 1 ? " kill" : " kills"));
    } else {
        SetText(matches.last, "");
    }
}

void StatsPanel::DrawModes() {
    int top = 0;
    // The bars share one scale, the best of all modes, and a mode with no known best counts as 0.
    for (const auto& best : shown_.modeBests) top = std::max(top, best.value_or(0));
    for (std::size_t i = 0; i < modes.size(); ++i) {
        // Bars, bests and colors are matched by index alone, so their orders must agree.
        const std::optional<int> best = shown_.modeBests[i];
        const Engine::Vec2 track = SizeOf(modes[i].track);
        // a bar lies along its track: its "height" is its length here
        const float len = BarHeight(best.value_or(0), top, track.x, kLeastBar);
        // A best that is 0 or unknown hides the bar, but only an unknown one is written as a dash.
        Place(modes[i].bar, len > 0.0f, {0.0f, 0.0f}, {len, track.y});
        if (Engine::UIRect* r = modes[i].bar.Get()) Paint(*r, modeColors[i]);
        // an older profile's mode that was not played since: its best is not known
        SetText(modes[i].value, best ? FormatGrouped(*best) : "-");
    }
    SetText(longestUI, FormatGrouped(shown_.longestSnake));
    SetText(mostKillsUI, FormatGrouped(shown_.mostKillsInMatch));
    SetText(killsUI, FormatGrouped(shown_.totalKills));
}

void StatsPanel::DrawDays() {
    const auto& secs = shown_.dayPlayTime;
    int most = 0, total = 0;
    for (int s : secs) {
        most = std::max(most, s);
        total += s;
    }
    // The sum doubles as the test for an empty chart, since the day list itself keeps its entries
    // even without play.
    SetShown(days.empty, total <= 0);
    const Engine::Vec2 area = SizeOf(days.bars);
    const float slot = area.x / static_cast<float>(kKeptDays);
    const float barW = std::max(slot - 8.0f, 2.0f);
    for (std::size_t i = 0; i < secs.size(); ++i) {
        const float h = BarHeight(secs[i], most, area.y, kLeastBar);
        // A day without play loses its bar but keeps its date label below.
        Place(days.bar[i], h > 0.0f, {static_cast<float>(i) * slot + (slot - barW) * 0.5f, 0.0f},
              {barW, h});
        const bool today = i + 1 == secs.size();
        if (Engine::UIRect* r = days.bar[i].Get()) Paint(*r, today ? todayColor : dayColor);
        // Entries run from the oldest day to today: with 14 of them, index 0 is today - 13 and the
        // last is today.
        const std::int64_t day = shown_.today - static_cast<std::int64_t>(secs.size() - 1 - i);
        SetText(days.label[i], std::to_string(Engine::UtcClock::DateOfDay(day).day));
        if (Engine::UIText* label = days.label[i].Get())
            label->color = today ? todayColor : dayLabelColor;
    }
    // The total is summed in seconds and rounded down once, so six days of 50 s make 5 min
    // although each alone would read 0 min.
    SetText(days.total, "Today " + MinutesText(secs.back()) + ", two weeks " + MinutesText(total));
    SetText(days.most, "most: " + MinutesText(most));
}

}  // namespace Coilrush
