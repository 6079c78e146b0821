// What the game-over card says ended the match, and the celebration of a win: the rules over
// plain values, then real deaths in a headless arena (a bot's body, a bot's head, the wall)
// read off the card and the snapshot, and a first place at the end of the clock.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/common/DeathStats.h"
#include "game/common/GameLayers.h"
#include "game/match/MatchSnapshot.h"
#include "platform/physics/Collider.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "tests/match/MatchTestScene.h"

namespace Coilrush {
namespace {

TEST(GameoverCause, TitleAndCauseForEachEnd) {
    struct Case {
        const char* name;
        MatchEnd end;
        const char* title;
        const char* cause;
        bool won;
    };
    auto died = [](int cause, const char* killer, int length, int rank) {
        MatchEnd e;
        e.deathCause = cause;
        e.killerName = killer;
        e.killerLength = length;
        e.rank = rank;
        return e;
    };
    MatchEnd timeUpFirst;
    timeUpFirst.timeRanOut = timeUpFirst.playerAlive = true;
    timeUpFirst.rank = 1;
    MatchEnd timeUpThird = timeUpFirst;
    timeUpThird.rank = 3;
    MatchEnd lastStanding;
    lastStanding.playerAlive = true;
    lastStanding.rank = 1;
    const std::vector<Case> cases = {
        {"a bot's body", died(DeathStats::kBotBody, "StarDust", 57, 4), "Game Over",
         "Hit StarDust (length 57)", false},
        {"a bot's head", died(DeathStats::kBotHead, "Viper99", 12, 9), "Game Over",
         "Head-on with Viper99 (length 12)", false},
        {"the wall", died(DeathStats::kBorder, "", 0, 20), "Game Over", "Hit the wall", false},
        {"a body of no known snake", died(DeathStats::kBotBody, "", 0, 5), "Game Over",
         "Hit a snake", false},
        {"dead while first is no win", died(DeathStats::kBorder, "", 0, 1), "Game Over",
         "Hit the wall", false},
        {"no record of how", died(-1, "", 0, 7), "Game Over", "", false},
        {"first when the clock ran out", timeUpFirst, "You Win!", "The clock ran out", true},
        {"third when the clock ran out", timeUpThird, "Time's Up", "The clock ran out", false},
        {"every rival gone", lastStanding, "You Win!", "Every rival is out", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(GameoverTitle(c.end), c.title);
        EXPECT_EQ(GameoverCause(c.end), c.cause);
        EXPECT_EQ(IsWin(c.end), c.won);
    }
}

class GameoverCauseTest : public Testing::MatchScene {
  protected:
    static void ShowPanel() {
        for (int i = 0; i < 2000 && !PanelShown(); ++i) RunFrames(1);
        ASSERT_TRUE(PanelShown());
        RunFrames(1);  // the panel fills itself before its first frame
        ASSERT_TRUE(GameoverPanel::instance);
    }
    static nlohmann::json Snapshot() {
        nlohmann::json snap = nlohmann::json::object();
        AddMatchSnapshot(snap);
        return snap["gameover"];
    }
    static std::vector<float> ConfettiAlphas() {
        std::vector<float> out;
        for (const auto& piece : GameoverPanel::instance->confetti)
            out.push_back(piece->gameObject().GetComponent<Engine::UIImage>()->color.a);
        return out;
    }
    static bool WinGroupShown() {
        const Engine::GameObject* g = GameoverPanel::instance->winGroup.Get();
        return g && g->activeInHierarchy();
    }
};

TEST_F(GameoverCauseTest, CardAndSnapshotSayWhatThePlayerHit) {
    struct Case {
        const char* what;
        const char* cause;
        const char* killer;  // null: none
        int length;
    };
    const std::vector<Case> cases = {
        {"BotBody", "Hit StarDust (length 6)", "StarDust", 6},
        {"BotHead", "Head-on with StarDust (length 6)", "StarDust", 6},
        {"Border", "Hit the wall", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadMatch(kTimedMode);
        RunFrames(30);
        const std::string what = c.what;
        const Engine::Vec3 head = player_->gameObject().transform.position();
        if (what == "Border") {
            Engine::GameObject* wall = Engine::Scene::Current().CreateObject("Border");
            wall->tag = "Border";
            wall->layer = kSnakeLayer;
            wall->transform.localPosition = head;
            wall->AddComponent<Engine::Collider>()->radius = 0.5f;
        } else {
            // its parts lie one unit apart along +x from its head: the third on the player's
            // head, or its own head there
            const Engine::Vec3 at =
                what == "BotBody" ? head - Engine::Vec3{3.0f, 0.0f, 0.0f} : head;
            Snake* bot = SpawnStillBot("Bot-1", at, c.length);
            bot->nickname = "StarDust";
        }
        RunFrames(2);
        ASSERT_FALSE(GC::GetMainPlayer()) << "the player should have died";
        ShowPanel();
        EXPECT_EQ(Text(GameoverPanel::instance->titleUI), "Game Over");
        EXPECT_EQ(Text(GameoverPanel::instance->causeUI), c.cause);
        const nlohmann::json snap = Snapshot();
        EXPECT_EQ(snap["causeUI"], c.cause);
        EXPECT_EQ(snap["won"], false);
        if (c.killer) {
            EXPECT_EQ(snap["killer"], (nlohmann::json{{"name", c.killer}, {"length", c.length}}));
        } else {
            EXPECT_TRUE(snap["killer"].is_null());
        }
        EXPECT_FALSE(WinGroupShown());
        for (float a : ConfettiAlphas()) EXPECT_EQ(a, 0.0f);
    }
}

// First place when the clock runs out: a gold "You Win!", the glow, and confetti that bursts
// out of the title and fades; a loss shows none of it (above).
TEST_F(GameoverCauseTest, AWinIsCelebrated) {
    LoadMatch(kTimedMode);  // alone in the arena: first place
    RunFrames(30);
    GC::state.remainingGameTime = 0.2f;
    ShowPanel();
    const GameoverPanel& p = *GameoverPanel::instance.Get();
    EXPECT_EQ(Text(p.titleUI), "You Win!");
    EXPECT_EQ(p.titleUI->color, p.winTitleColor);
    EXPECT_NE(p.winTitleColor, p.titleColor);
    EXPECT_TRUE(WinGroupShown());
    EXPECT_EQ(Snapshot()["won"], true);
    ASSERT_GT(p.confetti.size(), 8u);

    RunFrames(30);  // half a second: flown out of the title, still bright
    for (std::size_t i = 0; i < p.confetti.size(); ++i) {
        SCOPED_TRACE(i);
        const Engine::Vec2 at = p.confetti[i]->anchoredPosition;
        const float dx = at.x - p.confettiOrigin.x, dy = at.y - p.confettiOrigin.y;
        EXPECT_GT(dx * dx + dy * dy, 60.0f * 60.0f);
        EXPECT_GT(ConfettiAlphas()[i], 0.5f);
    }
    RunFrames(150);  // and gone after a couple of seconds
    for (float a : ConfettiAlphas()) EXPECT_LT(a, 0.05f);
}

}  // namespace
}  // namespace Coilrush
