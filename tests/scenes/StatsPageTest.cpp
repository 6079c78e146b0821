// The statistics page in the real menu, opened from the profile with real presses: what each
// chart draws from a small profile (bar heights and colours, the rank dots, the days up to the
// set UTC day), the empty page of a new profile, what the snapshot reports, and the page under
// keys and a pad; and the mode buttons, each with its own mode's record.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/common/MatchData.h"
#include "game/progression/PreferenceStore.h"
#include "game/scenes/UiKit.h"
#include "game/shell/StatsPanel.h"
#include "game/shell/StatsSnapshot.h"
#include "platform/time/UtcClock.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "tests/scenes/MenuPanelFixture.h"

namespace Coilrush::Testing {
namespace {

constexpr std::int64_t kToday = 20454;  // 2026-01-01

class StatsPageTest : public MenuPanelFixture {
  protected:
    static PreferenceStore& Prefs() { return PreferenceStore::Instance(); }
    static void OpenPage() {
        Prefs().SetInt("TutorialIsShown", 1);
        Engine::UtcClock::Set(kToday * 86400 + 12 * 3600);
        OpenMenu();
        Press("Avatar");
        RunFrames(30);
        Press("StatsButton");
        RunFrames(30);
        ASSERT_TRUE(Shown("StatsPanel"));
    }
    static StatsPanel& Page() { return *StatsPanel::instance.Get(); }
    static bool On(const Engine::Handle<Engine::UIRect>& h) {
        return h && h->gameObject().activeInHierarchy();
    }
    static Engine::Vec2 Size(const Engine::Handle<Engine::UIRect>& h) { return h->sizeDelta; }
    static Engine::Color Colour(const Engine::Handle<Engine::UIRect>& h) {
        return h->GetComponent<Engine::UIImage>()->color;
    }
    static std::string Text(const Engine::Handle<Engine::UIText>& t) { return t ? t->text : ""; }
    static void Tap(Engine::Key k) {
        Engine::Input::SetKey(k, true);
        RunFrames(1);
        Engine::Input::SetKey(k, false);
        RunFrames(1);
    }
    static void Tap(Engine::PadButton b) {
        Engine::Input::SetPadButton(b, true);
        RunFrames(1);
        Engine::Input::SetPadButton(b, false);
        RunFrames(1);
    }
};

TEST_F(StatsPageTest, EachChartDrawsTheProfilesRecords) {
    Prefs().SetString("MatchHistory", "0,100,1,2;2,400,12,0;1,50,25,1;4,200,5,3");
    Prefs().SetInt("SavedBestScore", 400);
    Prefs().SetInt("ModeBestScore0", 100);
    Prefs().SetInt("ModeBestScore1", 50);
    Prefs().SetInt("ModeBestScore2", 400);  // Limited Food was never played since: unknown
    Prefs().SetInt("ModeBestScore4", 200);
    Prefs().SetInt("LongestSnake", 433);
    Prefs().SetInt("MostKillsInMatch", 3);
    Prefs().SetInt("TotalKills", 1234);
    // today, yesterday, the first day of the window and one day before it
    Prefs().SetString("PlayTimeByDay", "20454:1800;20453:600;20441:3600;20440:999");
    OpenPage();
    StatsPanel& p = Page();

    // matches: one bar a match, oldest at the left, the best at full height, in its mode's colour
    EXPECT_EQ(p.CurrentTab(), StatsPanel::kMatchesTab);
    EXPECT_FALSE(Shown("StatsNoMatches"));
    const float full = Size(p.matches.bars).y;
    const int scores[] = {100, 400, 50, 200}, modes[] = {0, 2, 1, 4};
    for (std::size_t i = 0; i < p.matches.bar.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(On(p.matches.bar[i]), i < 4);
        ASSERT_EQ(On(p.matches.dot[i]), i < 4);
        if (i >= 4) continue;
        EXPECT_NEAR(Size(p.matches.bar[i]).y, full * static_cast<float>(scores[i]) / 400.0f, 0.01f);
        EXPECT_EQ(Colour(p.matches.bar[i]), UiKit::ModeColor(modes[i]));
        if (i > 0) {
            EXPECT_GT(p.matches.bar[i]->anchoredPosition.x,
                      p.matches.bar[i - 1]->anchoredPosition.x);
        }
    }
    // first place at the top of its strip, the lowest rank shown at the foot
    const float top = Size(p.matches.dots).y - Size(p.matches.dot[0]).y;
    EXPECT_FLOAT_EQ(p.matches.dot[0]->anchoredPosition.y, top);
    EXPECT_FLOAT_EQ(p.matches.dot[2]->anchoredPosition.y, 0.0f);
    EXPECT_GT(p.matches.dot[3]->anchoredPosition.y, p.matches.dot[1]->anchoredPosition.y);
    EXPECT_EQ(Text(p.matches.topScore), "top 400");
    EXPECT_EQ(Text(p.matches.lowestRank), "1st to 25th");
    EXPECT_EQ(Text(p.matches.last), "Last: Elimination, 200 points, 5th, 3 kills");

    // modes: bars along their tracks for the known bests
    Press("StatsModesTab");
    EXPECT_EQ(p.CurrentTab(), StatsPanel::kModesTab);
    EXPECT_FALSE(Shown("StatsMatchesPage"));
    const float track = Size(p.modes[0].track).x;
    const std::vector<std::pair<std::string, float>> rows = {
        {"100", 0.25f}, {"50", 0.125f}, {"400", 1.0f}, {"-", 0.0f}, {"200", 0.5f}};
    for (std::size_t m = 0; m < rows.size(); ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(Text(p.modes[m].value), rows[m].first);
        EXPECT_EQ(On(p.modes[m].bar), rows[m].second > 0.0f);
        if (rows[m].second > 0.0f) {
            EXPECT_NEAR(Size(p.modes[m].bar).x, track * rows[m].second, 0.01f);
        }
    }
    EXPECT_EQ(Text(p.longestUI), "433");
    EXPECT_EQ(Text(p.mostKillsUI), "3");
    EXPECT_EQ(Text(p.killsUI), "1,234");

    // days: the last bar is today, in gold; the day before the window is not drawn
    Press("StatsDaysTab");
    EXPECT_EQ(p.CurrentTab(), StatsPanel::kDaysTab);
    EXPECT_FALSE(Shown("StatsNoDays"));
    const float tall = Size(p.days.bars).y;
    EXPECT_NEAR(Size(p.days.bar[0]).y, tall, 0.01f);
    EXPECT_NEAR(Size(p.days.bar[12]).y, tall / 6.0f, 0.01f);
    EXPECT_NEAR(Size(p.days.bar[13]).y, tall / 2.0f, 0.01f);
    for (int i = 1; i < 12; ++i) EXPECT_FALSE(On(p.days.bar[static_cast<std::size_t>(i)])) << i;
    EXPECT_EQ(Colour(p.days.bar[13]), UiKit::kGold);
    EXPECT_NE(Colour(p.days.bar[12]), UiKit::kGold);
    EXPECT_EQ(Text(p.days.label[13]), "1");
    EXPECT_EQ(Text(p.days.label[12]), "31");
    EXPECT_EQ(Text(p.days.label[0]), "19");
    EXPECT_EQ(Text(p.days.total), "Today 30 min, two weeks 1 h 40 min");
    EXPECT_EQ(Text(p.days.most), "most: 1 h");

    // the snapshot reports what the page shows
    nlohmann::json root = nlohmann::json::object();
    AddStatsSnapshot(root);
    const nlohmann::json& s = root["stats"];
    EXPECT_EQ(s["open"], true);
    EXPECT_EQ(s["tab"], "days");
    EXPECT_EQ(s["matches"].size(), 4u);
    EXPECT_EQ(s["matches"][1],
              (nlohmann::json{{"mode", 2}, {"score", 400}, {"rank", 12}, {"kills", 0}}));
    EXPECT_EQ(s["modeBests"], nlohmann::json::parse("[100, 50, 400, null, 200]"));
    EXPECT_EQ(s["daySeconds"].front(), 3600);
    EXPECT_EQ(s["daySeconds"].back(), 1800);
    EXPECT_EQ(s["today"], kToday);
}

// A new profile: no bars anywhere, a line that says why, every mode's best a plain 0.
TEST_F(StatsPageTest, ANewProfileSeesAnEmptyPageThatSaysSo) {
    OpenPage();
    StatsPanel& p = Page();
    EXPECT_TRUE(Shown("StatsNoMatches"));
    for (const auto& bar : p.matches.bar) EXPECT_FALSE(On(bar));
    for (const auto& dot : p.matches.dot) EXPECT_FALSE(On(dot));
    EXPECT_EQ(Text(p.matches.topScore), "");
    Press("StatsModesTab");
    for (const auto& row : p.modes) {
        EXPECT_EQ(Text(row.value), "0");
        EXPECT_FALSE(On(row.bar));
    }
    Press("StatsDaysTab");
    EXPECT_TRUE(Shown("StatsNoDays"));
    for (const auto& bar : p.days.bar) EXPECT_FALSE(On(bar));
}

// Keys and a pad: the focus reaches the tabs, Enter or A picks one, a pad's shoulder buttons
// turn the tabs, and Escape or B closes the page back to the profile under it.
TEST_F(StatsPageTest, KeysAndAPadPickTabsAndBackClosesTheSheetToTheProfile) {
    for (const bool pad : {false, true}) {
        SCOPED_TRACE(pad ? "pad" : "keys");
        ResetAll();
        RegisterScenes();
        OpenPage();
        // from the close button (the page's first focus) leftwards along the tabs
        for (int i = 0; i < 6 && Engine::UIEventSystem::FocusedObject() &&
                        Engine::UIEventSystem::FocusedObject()->name != "StatsDaysTab";
             ++i) {
            if (pad)
                Tap(Engine::PadButton::DPadDown);
            else
                Tap(Engine::Key::Down);
        }
        ASSERT_NE(Engine::UIEventSystem::FocusedObject(), nullptr);
        ASSERT_EQ(Engine::UIEventSystem::FocusedObject()->name, "StatsDaysTab");
        if (pad)
            Tap(Engine::PadButton::A);
        else
            Tap(Engine::Key::Return);
        EXPECT_EQ(Page().CurrentTab(), StatsPanel::kDaysTab);
        if (pad) {
            // the shoulders turn the tabs, round at either end
            const std::vector<std::pair<Engine::PadButton, int>> turns = {
                {Engine::PadButton::RightShoulder, StatsPanel::kMatchesTab},
                {Engine::PadButton::RightShoulder, StatsPanel::kModesTab},
                {Engine::PadButton::LeftShoulder, StatsPanel::kMatchesTab},
                {Engine::PadButton::LeftShoulder, StatsPanel::kDaysTab},
            };
            for (const auto& [button, tab] : turns) {
                Tap(button);
                EXPECT_EQ(Page().CurrentTab(), tab);
                EXPECT_TRUE(Shown(std::string(tab == StatsPanel::kDaysTab    ? "StatsDays"
                                              : tab == StatsPanel::kModesTab ? "StatsModes"
                                                                             : "StatsMatches") +
                                  "Page"));
            }
        }
        if (pad)
            Tap(Engine::PadButton::B);
        else
            Tap(Engine::Key::Escape);
        RunFrames(40);
        EXPECT_FALSE(Shown("StatsPanel"));
        EXPECT_TRUE(Shown("ProfilePanel")) << "back where the page was opened from";
    }
}

// Choosing a mode, the player sees that mode's own best on its button; a mode with no record
// yet (none scored, or an older profile's mode not played since) shows none.
TEST_F(StatsPageTest, EachModeButtonShowsThatModesOwnBest) {
    Prefs().SetInt("TutorialIsShown", 1);
    Prefs().SetInt("SavedBestScore", 900);
    Prefs().SetInt("ModeBestScore0", 640);
    Prefs().SetInt("ModeBestScore1", 0);
    Prefs().SetInt("ModeBestScore2", 900);
    Prefs().SetInt("ModeBestScore4", 12);
    OpenMenu();
    Press("PlayButton");
    RunFrames(30);
    const std::vector<std::pair<std::string, std::string>> shown = {
        {"Timed", "best 640"},      {"Endless", ""},
        {"Big Start", "best 900"},  {"Limited Food", ""},
        {"Elimination", "best 12"},
    };
    for (const auto& [mode, text] : shown) {
        SCOPED_TRACE(mode);
        Engine::GameObject* best = Find(mode + " Best");
        EXPECT_EQ(best ? best->GetComponent<Engine::UIText>()->text : "", text);
        if (best) {
            EXPECT_TRUE(best->activeInHierarchy());
        }
    }
}

}  // namespace
}  // namespace Coilrush::Testing
