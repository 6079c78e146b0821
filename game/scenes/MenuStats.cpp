// The statistics page of the menu, built in code: a card with three tabs (matches, modes,
// days), each a chart of plain tinted rectangles and dots with its captions. StatsPanel fills
// the charts from the saved records whenever the page opens.
#include "game/scenes/MenuStats.h"

#include <string>

#include "game/common/MatchData.h"
#include "game/scenes/UiKit.h"
#include "game/shell/StatsPanel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIAnimator.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

namespace Coilrush {
namespace {

using Engine::Color;
using Engine::Transform;
using Engine::Vec2;
using namespace UiKit::Anchors;

constexpr Vec2 kCard = UiKit::kMaxCard;
constexpr float kWidth = 450.0f;    // the charts' width inside the card
constexpr float kHalf = 221.0f;     // a caption sharing its row with another
constexpr float kFirstY = -164.0f;  // under the tabs
constexpr Color kChosen = UiKit::kGreenButton;
constexpr Color kOther = UiKit::Rgb(0x3a4366);
constexpr Color kDayColor = UiKit::Rgb(0x2f6fd6);
constexpr Color kChartBack = UiKit::kCardInset;
constexpr Color kBaseline = UiKit::Rgb(0x4a5478);

// A caption on one side of a row: left-aligned at the left, right-aligned at the right.
Engine::UIText* SideCaption(const std::string& name, Transform& parent, float y, bool right,
                            const std::string& text, float size = 22.0f,
                            Color color = UiKit::kCaption) {
    Engine::UIText* t = UiKit::Caption(
        name, parent,
        {kTop, {right ? kHalf * 0.5f + 4.0f : -kHalf * 0.5f - 4.0f, y}, {kHalf, 30.0f}}, text, size,
        color);
    t->align = right ? Engine::TextAlign::Right : Engine::TextAlign::Left;
    return t;
}

// The faint back of a chart with a baseline along its foot; the pieces go into the returned
// area, placed from its lower left.
Engine::UIRect* ChartArea(const std::string& name, Transform& parent, float y, float height,
                          bool baseline) {
    UiKit::Panel(name + "Back", parent, {kTop, {0.0f, y + 6.0f}, {kWidth + 12.0f, height + 12.0f}},
                 kChartBack, 10.0f);
    Engine::UIRect* area = UiKit::Rect(name, parent, {kTop, {0.0f, y}, {kWidth, height}});
    if (baseline)
        UiKit::Image(name + "Baseline", area->transform(), {kBottom, {0.0f, -2.0f}, {kWidth, 2.0f}},
                     {}, kBaseline);
    return area;
}

Engine::Handle<Engine::UIRect> Piece(const std::string& name, Transform& area, bool round) {
    Engine::UIImage* img =
        round ? UiKit::Image(name, area, {{0.0f, 0.0f}, {}, {8.0f, 8.0f}}, UiKit::CircleSprite(),
                             Color::White())
              : UiKit::Panel(name, area, {{0.0f, 0.0f}, {}, {8.0f, 8.0f}}, Color::White(), 3.0f);
    img->raycastTarget = false;
    img->gameObject().SetActive(false);
    return img->GetComponent<Engine::UIRect>();
}

// A centred message over a chart while it has nothing to show.
Engine::GameObject* EmptyNote(const std::string& name, Transform& parent, float y,
                              const std::string& line1, const std::string& line2) {
    Engine::UIRect* note = UiKit::Rect(name, parent, {kTop, {0.0f, y}, {kWidth, 76.0f}});
    UiKit::Label(name + "Title", note->transform(), {kTop, {0.0f, 0.0f}, {kWidth, 38.0f}}, line1,
                 28.0f);
    UiKit::Caption(name + "Line", note->transform(), {kTop, {0.0f, -38.0f}, {kWidth, 30.0f}}, line2,
                   21.0f);
    return &note->gameObject();
}

void BuildMatchesPage(StatsPanel& panel, Transform& page) {
    StatsPanel::MatchesChart& c = panel.matches;
    Engine::UIRect* chart = UiKit::Rect("StatsMatchesChart", page, {kTop, {}, kCard});
    Transform& t = chart->transform();
    SideCaption("StatsScoreCaption", t, kFirstY, false, "Score", 22.0f, Color::White());
    c.topScore = SideCaption("StatsTopScore", t, kFirstY, true, "");
    Engine::UIRect* bars = ChartArea("StatsScoreBars", t, kFirstY - 40.0f, 84.0f, true);
    c.bars = bars;
    SideCaption("StatsRankCaption", t, kFirstY - 142.0f, false, "Rank", 22.0f, Color::White());
    c.lowestRank = SideCaption("StatsLowestRank", t, kFirstY - 142.0f, true, "");
    Engine::UIRect* dots = ChartArea("StatsRankDots", t, kFirstY - 180.0f, 36.0f, false);
    c.dots = dots;
    for (std::size_t i = 0; i < kKeptMatches; ++i) {
        c.bar.push_back(Piece("StatsScoreBar" + std::to_string(i), bars->transform(), false));
        c.dot.push_back(Piece("StatsRankDot" + std::to_string(i), dots->transform(), true));
    }
    c.last = UiKit::Caption("StatsLastMatch", t, {kTop, {0.0f, kFirstY - 230.0f}, {kWidth, 26.0f}},
                            "", 21.0f);
    c.empty = EmptyNote("StatsNoMatches", page, kFirstY - 40.0f, "No matches yet",
                        "Play one: its score and rank show here")
                  ->Ref();
}

void BuildModesPage(StatsPanel& panel, Transform& page) {
    constexpr float kRowH = 44.0f, kStep = 50.0f;
    constexpr float kNameW = 144.0f, kValueW = 92.0f;
    constexpr float kTrackW = kWidth - kNameW - kValueW - 16.0f;
    float y = kFirstY;
    for (int mode = kTimedMode; mode <= kEliminationMode; ++mode) {
        const std::string name = std::string("StatsMode") + std::to_string(mode);
        Engine::UIRect* row = UiKit::Rect(name, page, {kTop, {0.0f, y}, {kWidth, kRowH}});
        Transform& r = row->transform();
        Engine::UIText* label =
            UiKit::Caption(name + "Name", r, {kLeft, {0.0f, 0.0f}, {kNameW, 40.0f}},
                           UiKit::ModeName(mode), 20.0f, Color::White());
        label->align = Engine::TextAlign::Left;
        UiKit::Panel(name + "Track", r, {kLeft, {kNameW + 8.0f, 0.0f}, {kTrackW, 28.0f}},
                     kChartBack, 8.0f);
        Engine::UIRect* track =
            UiKit::Rect(name + "Bar Area", r, {kLeft, {kNameW + 8.0f, 0.0f}, {kTrackW, 28.0f}});
        StatsPanel::ModeRow& m = panel.modes[static_cast<std::size_t>(mode)];
        m.track = track;
        m.bar = Piece(name + "Bar", track->transform(), false);
        m.value =
            UiKit::Label(name + "Best", r, {kRight, {0.0f, 0.0f}, {kValueW, 40.0f}}, "0", 24.0f);
        m.value.Get()->align = Engine::TextAlign::Right;
        y -= kStep;
    }
    // the records of a whole match beside the bests: a number over what it counts
    constexpr float kTileGap = 10.0f;
    constexpr float kTileW = (kWidth - 2.0f * kTileGap) / 3.0f;
    struct Tile {
        const char* name;
        const char* caption;
        Engine::Handle<Engine::UIText>* target;
    };
    const Tile kTiles[] = {{"StatsLongest", "longest snake", &panel.longestUI},
                           {"StatsMostKills", "most kills", &panel.mostKillsUI},
                           {"StatsKills", "kills in all", &panel.killsUI}};
    float x = -(kTileW + kTileGap);
    for (const Tile& tile : kTiles) {
        Engine::UIImage* box =
            UiKit::Panel(tile.name + std::string("Tile"), page,
                         {kTop, {x, y - 2.0f}, {kTileW, 64.0f}}, UiKit::kCardInset, 12.0f);
        *tile.target = UiKit::Label(tile.name, box->transform(),
                                    {kTop, {0.0f, -4.0f}, {kTileW - 12.0f, 32.0f}}, "0", 26.0f);
        UiKit::Caption(tile.name + std::string("Caption"), box->transform(),
                       {kBottom, {0.0f, 5.0f}, {kTileW - 12.0f, 22.0f}}, tile.caption, 17.0f);
        x += kTileW + kTileGap;
    }
}

void BuildDaysPage(StatsPanel& panel, Transform& page) {
    StatsPanel::DaysChart& d = panel.days;
    SideCaption("StatsDaysCaption", page, kFirstY, false, "Minutes a day", 22.0f, Color::White());
    d.most = SideCaption("StatsDaysMost", page, kFirstY, true, "");
    Engine::UIRect* bars = ChartArea("StatsDayBars", page, kFirstY - 40.0f, 176.0f, true);
    d.bars = bars;
    const float slot = kWidth / static_cast<float>(kKeptDays);
    // A date is narrower than its slot, so large text keeps a gap between two days; and about
    // one line of 18 high, so a one-digit date grows no larger than a two-digit one, which its
    // width already holds at that size: the row reads at one size.
    constexpr float kDateHeight = 21.0f;
    for (int i = 0; i < kKeptDays; ++i) {
        const auto k = static_cast<std::size_t>(i);
        d.bar[k] = Piece("StatsDayBar" + std::to_string(i), bars->transform(), false);
        d.label[k] =
            UiKit::Caption("StatsDay" + std::to_string(i), page,
                           {kTopLeft,
                            {(kCard.x - kWidth) * 0.5f + static_cast<float>(i) * slot + 4.0f,
                             kFirstY - 230.0f - (28.0f - kDateHeight) * 0.5f},
                            {slot - 8.0f, kDateHeight}},
                           "", 18.0f);
    }
    d.total = UiKit::Caption("StatsDaysTotal", page,
                             {kTop, {0.0f, kFirstY - 266.0f}, {kWidth, 30.0f}}, "", 21.0f);
    d.empty = EmptyNote("StatsNoDays", page, kFirstY - 90.0f, "No play yet",
                        "Time in matches shows here by day")
                  ->Ref();
}

}  // namespace

StatsPanel* BuildStatsPanel(Transform& root) {
    Engine::UIRect* panelRect = UiKit::Dimmer("StatsPanel", root);
    Engine::GameObject& go = panelRect->gameObject();
    auto* anim = go.AddComponent<Engine::UIAnimator>();
    anim->AddState(Engine::UIAnimState::PopIn("StatsPopIn", 0.3f));
    anim->AddState(Engine::UIAnimState::PopOut("StatsPopOut", 0.25f));
    auto* panel = go.AddComponent<StatsPanel>();
    panel->chosenColor = kChosen;
    panel->otherColor = kOther;
    panel->todayColor = UiKit::kGold;
    panel->dayColor = kDayColor;
    panel->dayLabelColor = UiKit::kCaption;
    for (int mode = kTimedMode; mode <= kEliminationMode; ++mode) {
        panel->modeColors[static_cast<std::size_t>(mode)] = UiKit::ModeColor(mode);
        panel->modeNames[static_cast<std::size_t>(mode)] = UiKit::ModeName(mode);
    }

    UiKit::PanelCard card =
        UiKit::CardWithTitle("StatsPanel", panelRect->transform(), kCard, "Statistics", 38.0f,
                             "CloseStatsPanel", [panel] { panel->CloseStatsPanel(); });
    Transform& c = card.card->transform();
    card.close->isCancel = true;  // Escape and the pad's B close it
    card.close->isDefault = true;

    struct TabDef {
        const char* name;
        const char* caption;
        void (*build)(StatsPanel&, Transform&);
    };
    constexpr TabDef kTabs[StatsPanel::kTabCount] = {
        {"StatsMatches", "Matches", BuildMatchesPage},
        {"StatsModes", "Modes", BuildModesPage},
        {"StatsDays", "Days", BuildDaysPage},
    };
    constexpr float kTabGap = 12.0f;
    const float tabW = (kWidth - 2.0f * kTabGap) / 3.0f;
    float tabX = -(kWidth - tabW) * 0.5f;
    for (int i = 0; i < StatsPanel::kTabCount; ++i) {
        const TabDef& def = kTabs[i];
        const auto k = static_cast<std::size_t>(i);
        panel->tabs[k] = UiKit::Button(std::string(def.name) + "Tab", c,
                                       {kTop, {tabX, -92.0f}, {tabW, UiKit::kThumb}}, def.caption,
                                       kOther, "ShowTab", [panel, i] { panel->ShowTab(i); });
        // one size for the three names, small enough that large text grows them all alike
        if (auto* caption = dynamic_cast<Engine::UIText*>(panel->tabs[k]->caption.Get()))
            caption->fontSize = 22.0f;
        tabX += tabW + kTabGap;
        Engine::UIRect* page =
            UiKit::Rect(std::string(def.name) + "Page", c, {kTop, {0.0f, 0.0f}, kCard});
        def.build(*panel, page->transform());
        panel->pages[k] = page->gameObject().Ref();
    }
    // the foot of the matches page stays free for buttons that play a match back
    if (Engine::GameObject* matches = panel->pages[StatsPanel::kMatchesTab].Get())
        panel->watchSlot = UiKit::Rect("StatsWatchSlot", matches->transform,
                                       {kBottom, {0.0f, 14.0f}, {kWidth, UiKit::kThumb}})
                               ->gameObject()
                               .Ref();
    panel->ShowTab(StatsPanel::kMatchesTab);
    go.SetActive(false);  // closed until the profile opens it
    return panel;
}

}  // namespace Coilrush
