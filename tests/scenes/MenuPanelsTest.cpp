// Every panel of the menu, opened, closed and opened again with real presses: at every frame
// its card is drawn exactly when a press over it lands in the panel, so nothing the player
// cannot see takes a click and nothing seen ignores one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/progression/PreferenceStore.h"
#include "platform/render/DrawList.h"
#include "platform/render/Screen.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UIGraphic.h"
#include "tests/scenes/MenuPanelFixture.h"

namespace Coilrush::Testing {
namespace {

struct PanelCase {
    const char* panel;                // the panel's root
    std::vector<const char*> leadIn;  // presses that bring its opener on screen
    const char* opener;               // pressed to open it
    const char* card;                 // what of it is looked for, in its middle
    const char* close;                // pressed to close it
    bool reopensWhileFading = true;   // its opener, pressed as it fades out, opens it again
};

class MenuPanelsTest : public MenuPanelFixture {
  protected:
    // The card wears a colour of its own, so its pieces are told from any other card's.
    void Tag(const char* card) {
        Engine::GameObject* go = nullptr;  // closed panels hide it from the usual search
        for (Engine::GameObject* o : Engine::Scene::Current().Objects())
            if (o->name == card && !o->IsBeingDestroyed()) go = o;
        ASSERT_NE(go, nullptr) << card;
        auto* g = go->GetComponent<Engine::UIGraphic>();
        ASSERT_NE(g, nullptr) << card;
        g->color = {0.91f, 0.13f, 0.57f, g->color.a};
        tagged_ = g;
    }

    // Whether the drawn interface, as the screen shows it now, has a piece of the card over
    // the card's middle.
    bool Drawn() {
        const Engine::Vec2 c = Middle();
        list_.Clear();
        Engine::UICanvas::DrawAll(list_, Engine::Screen::Width(), Engine::Screen::Height());
        const Engine::Color want = tagged_->color;
        const auto near = [](std::uint8_t got, float v) {
            return std::abs(static_cast<int>(got) - static_cast<int>(std::lround(v * 255.0f))) <= 1;
        };
        const auto& v = list_.Vertices();
        for (std::size_t q = 0; q + 3 < v.size(); q += 4) {
            float x0 = v[q].x, x1 = v[q].x, y0 = v[q].y, y1 = v[q].y;
            for (std::size_t i = 1; i < 4; ++i) {
                x0 = std::min(x0, v[q + i].x);
                x1 = std::max(x1, v[q + i].x);
                y0 = std::min(y0, v[q + i].y);
                y1 = std::max(y1, v[q + i].y);
            }
            if (c.x < x0 || c.x > x1 || c.y < y0 || c.y > y1) continue;
            if (near(v[q].r, want.r * tagged_->stateTint.r) &&
                near(v[q].g, want.g * tagged_->stateTint.g) &&
                near(v[q].b, want.b * tagged_->stateTint.b))
                return true;
        }
        return false;
    }

    // Whether a press over the card's middle, now, lands in the panel.
    bool Hit(const char* panel) {
        Engine::UIEventSystem::Process();  // the targets as they stand now, no button held
        Engine::GameObject* root = Find(panel);
        for (Engine::GameObject* o = Engine::UIEventSystem::HitTest(Middle()); o && root;
             o = o->transform.parent() ? &o->transform.parent()->gameObject() : nullptr)
            if (o == root) return true;
        return false;
    }

    Engine::Vec2 Middle() const {
        // laid out by the last pass; a card shrinks about its middle, so this is where it was
        return middle_;
    }
    void Measure(const char* card) { middle_ = CentreOf(card); }

    // Frame after frame, seen and pressable go together.
    void ExpectSeenAsPressable(const PanelCase& c, int frames) {
        for (int f = 0; f < frames; ++f) {
            const bool drawn = Drawn();
            EXPECT_EQ(drawn, Hit(c.panel)) << "frame " << f
                                           << (drawn ? ": seen, yet a press "
                                                       "goes through it"
                                                     : ": unseen, yet it "
                                                       "takes the press");
            RunFrames(1);
        }
    }

    Engine::UIGraphic* tagged_ = nullptr;
    Engine::Vec2 middle_{};
    Engine::DrawList list_;
};

TEST_F(MenuPanelsTest, EveryPanelIsSeenExactlyWhenItTakesPressesOpenedClosedAndOpenedAgain) {
    PreferenceStore::Instance().SetInt("TutorialIsShown", 1);  // the tutorial's close at once
    const std::vector<PanelCase> cases = {
        {"ModeSelectionPanel",
         {},
         "PlayButton",
         "ModeSelectionPanel Card",
         "ModeSelectionPanel Close"},
        {"ProfilePanel", {}, "Avatar", "ProfilePanel Card", "ProfilePanel Close"},
        {"WheelPanel", {}, "WheelButton", "WheelPanel Card", "WheelPanel Close"},
        {"SettingPanel", {}, "SettingsButton", "SettingPanel Card", "SettingPanel Close"},
        {"BgPanel", {"SettingsButton"}, "ArenaFloorButton", "BgPanel Card", "BgPanel Close"},
        {"FoodPanel", {"SettingsButton"}, "FoodStyleButton", "FoodPanel Card", "FoodPanel Close"},
        {"ControlsPanel",
         {"SettingsButton"},
         "ControlsButton",
         "ControlsPanel Card",
         "ControlsPanel Close"},
        {"ResetConfirmPanel",
         {"SettingsButton"},
         "ResetProgressButton",
         "ResetConfirmCard",
         "ResetCancelButton"},
        {"HelpPanel", {}, "HelpButton", "HelpPanel Card", "HelpPanel Close"},
        {"StatsPanel", {"Avatar"}, "StatsButton", "StatsPanel Card", "StatsPanel Close"},
        // the sound switches fold away again when their button is pressed during the fold
        {"AudioButtonsPanel", {}, "AudioButton", "SoundToggleButton", "AudioButton", false},
    };
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(c.panel);
        OpenMenu();
        for (const char* press : c.leadIn) {
            Press(press);
            RunFrames(30);
        }
        Tag(c.card);
        EXPECT_FALSE(Shown(c.panel));

        for (int showing = 1; showing <= 2; ++showing) {
            SCOPED_TRACE(showing == 1 ? "first showing" : "shown again");
            Press(c.opener);
            RunFrames(30);
            ASSERT_TRUE(Shown(c.panel));
            Measure(c.card);
            EXPECT_TRUE(Drawn());
            EXPECT_TRUE(Hit(c.panel));
            Press(c.close);
            ExpectSeenAsPressable(c, 45);
            EXPECT_FALSE(Drawn());
            EXPECT_FALSE(Hit(c.panel));
        }

        if (!c.reopensWhileFading) continue;
        // opened again while it fades out: it stays open, seen and pressable
        Press(c.opener);
        RunFrames(30);
        Press(c.close);
        RunFrames(20);  // its fade is over; a panel closing with a delay is not yet switched off
        Press(c.opener);
        RunFrames(45);
        EXPECT_TRUE(Shown(c.panel));
        EXPECT_TRUE(Drawn());
        EXPECT_TRUE(Hit(c.panel));
    }
}

}  // namespace
}  // namespace Coilrush::Testing
