// The live leaderboard and the crown, in a headless arena built by the real builder: what the
// ten rows show for players inside and outside the first ten, the refresh's guards, the rank
// the game-over panel reads, and the crown following the leader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/match/CrownController.h"
#include "game/match/IngameLeaderboardManager.h"
#include "game/match/ListItem.h"
#include "game/scenes/GameSceneParts.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"
#include "tests/snakes/PlayerTestScene.h"

namespace Coilrush::Testing {
namespace {

using Board = IngameLeaderboardManager;
using Engine::Color;
using Engine::Vec3;

// A row as the player reads it.
struct Row {
    std::string rank, name, score;
    // Taken from the rank text, which stands for the colour of the whole row.
    Color color;
    bool operator==(const Row&) const = default;
};

void PrintTo(const Row& r, std::ostream* os) {
    *os << "{" << r.rank << " " << r.name << " " << r.score << " (" << r.color.r << "," << r.color.g
        << "," << r.color.b << "," << r.color.a << ")}";
}

// The player's own row colour, which overrides the tier or default colour of its place.
constexpr Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};

TEST(LeaderboardOrderTest, CompareToPutsLargerScoresFirst) {
    struct Case {
        int score;
        int other;  // -1: no item
        int expected;
    };
    // The result is the other score minus this one, so 10 against 20 gives 10, and a positive
    // value sorts this item later. A missing item gives 1 whatever the score, even 0.
    const Case cases[] = {{10, 20, 10}, {20, 10, -10}, {5, 5, 0}, {7, -1, 1}, {0, -1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.score << " vs " << c.other);
        const Board::LeaderboardItemData item(c.score, nullptr);
        const Board::LeaderboardItemData other(c.other, nullptr);
        EXPECT_EQ(item.CompareTo(c.other < 0 ? nullptr : &other), c.expected);
    }
}

class LeaderboardScene : public PlayerScene {
  protected:
    void SetUp() override {
        PlayerScene::SetUp();
        Engine::Scene& scene = Engine::Scene::Current();
        scene.BeginBuild();
        scene.CreateObject("GameController")->AddComponent<GameController>();
        Engine::GameObject* hud = scene.CreateObject("HUDCanvas");
        hud->AddComponent<Engine::UICanvas>();
        crown = &BuildLeaderboardContent(*hud);
        scene.EndBuild();
        board = Board::instance.Get();
        // Fires only when a refresh fills the rows, so the counter stands still while there are
        // too few snakes.
        Board::OnLeaderboardUpdated.Subscribe([this] { ++refreshes; });
    }

    // A snake that keeps exactly `parts` parts where it was put; bots are laid out in rows.
    Snake* Bot(const std::string& name, int parts) {
        // Each snake gets its own row, 4 units above the last: y is -40, then -36, then -32, in
        // the order of the calls.
        const Vec3 at{-40.0f, -40.0f + 4.0f * static_cast<float>(snakeCount_++), 0.0f};
        Snake* s = SpawnStillBot(name, at, parts);
        s->nickname = name;
        return s;
    }
    // Spawned as a still bot and then made the main player, so its length stays exactly what the
    // test asked for.
    Snake* Player(int parts) {
        Snake* s = Bot("Me", parts);
        s->gameObject().tag = "PlayerHead";
        GameController::SetMainPlayer(&s->gameObject());
        return s;
    }
    // Adds to the present length rather than setting it: a bot of 10 grown by 30 has 40.
    static void Grow(Snake* s, int parts) {
        for (int i = 0; i < parts; ++i) s->AddBodypartMain();
    }

    // Takes an absolute engine time, not a duration, and stops on the first frame at or past it.
    // The tests aim 0.05 s to either side of a refresh so that frame rounding cannot matter.
    static void RunUntil(double seconds) {
        while (Engine::Time::time < seconds) RunFrames(1);
    }

    // Reads the texts on screen rather than the ranking data, because the two can differ. The rows
    // must already have been made.
    std::vector<Row> Rows() const {
        std::vector<Row> rows;
        for (const Engine::ObjectRef& ref : board->UIListItems) {
            const ListItem* item = ref.Get()->GetComponent<ListItem>();
            rows.push_back({item->rankUI->text, item->playerNameUI->text, item->scoreUI->text,
                            item->rankUI->color});
        }
        return rows;
    }
    Row Expect(int rank, const std::string& name, int score, Color color) const {
        return {std::to_string(rank), name, std::to_string(score), color};
    }
    Color Tier(int k) const { return board->tierColors[static_cast<std::size_t>(k)]; }
    // For rows other than the player's: k counts from 0, so places 1 to 3 take their tiers and
    // place 4 onwards the default.
    Color RowColor(int k) const { return k < 3 ? Tier(k) : board->defaultColor; }

    Board* board = nullptr;
    CrownController* crown = nullptr;
    int refreshes = 0;

  private:
    // Shared by bots and player, so no two snakes start on the same row.
    int snakeCount_ = 0;
};

TEST_F(LeaderboardScene, RowsAreMadeOnceUnderTheCard) {
    RunFrames(1);
    ASSERT_EQ(board->UIListItems.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        const Engine::GameObject* row = board->UIListItems[static_cast<std::size_t>(i)].Get();
        EXPECT_EQ(row->name, "ListItem-" + std::to_string(i));
        EXPECT_EQ(row->transform.parent(), &board->listItemsParent.Get()->transform);
    }
    // Stacked top to bottom: each row lies below the one before it.
    const auto top = [&](std::size_t i) {
        return board->UIListItems[i].Get()->GetComponent<Engine::UIRect>()->ScreenRect().y;
    };
    // Screen y grows downwards, so a lower row has the larger value.
    for (std::size_t i = 1; i < 10; ++i) EXPECT_GT(top(i), top(i - 1)) << i;
    EXPECT_TRUE(board->IsInvoking("UpdateLeaderboard"));
}

TEST_F(LeaderboardScene, PlayerOutsideTheTopTenTakesTheLastRow) {
    Player(40);
    // Three snakes smaller than the player, so that being outside the first ten is not the same as
    // being last.
    for (int parts : {10, 20, 30}) Bot("Small" + std::to_string(parts), parts);
    for (int parts = 50; parts < 60; ++parts) Bot("B" + std::to_string(parts), parts);
    RunUntil(0.55);
    ASSERT_EQ(refreshes, 1);

    std::vector<Row> expected;
    // Rows 1 to 9 hold 59 down to 51. B50, the real tenth, gives up its row to the player.
    for (int k = 0; k < 9; ++k)
        expected.push_back(Expect(k + 1, "B" + std::to_string(59 - k), 59 - k, RowColor(k)));
    // Rank 10 on the row, not the player's own rank of 11.
    expected.push_back(Expect(10, "Me", 40, kGreen));
    EXPECT_EQ(Rows(), expected);
    EXPECT_EQ(board->GetPlayerRank(), 11);
    // Only the display is altered for the player; the ranking data stays in score order.
    EXPECT_EQ(board->leaderboardItemData.front().score, 59);
}

TEST_F(LeaderboardScene, PlayerTiedWithTheTenthButSortedAfterItIsNotShown) {
    for (int parts = 51; parts < 60; ++parts) Bot("B" + std::to_string(parts), parts);
    Bot("Tenth", 40);
    Snake* player = Player(40);
    Bot("Small", 20);
    RunUntil(0.55);
    ASSERT_EQ(refreshes, 1);
    // The order of equal scores decides whether this case tests anything, so it is asserted first.
    // At rank 11 with the same 40 parts as the tenth, the player does not take over the last row.
    ASSERT_EQ(board->GetRankByObject(player), 11) << "the case needs the player after the tie";

    const std::vector<Row> rows = Rows();
    EXPECT_EQ(rows.back(), Expect(10, "Tenth", 40, board->defaultColor));
    for (const Row& r : rows) EXPECT_NE(r.name, "Me");
}

TEST_F(LeaderboardScene, PlayerFirstIsGreenAndTheNextTwoTakeTheirTiers) {
    Player(80);
    for (int parts = 10; parts < 20; ++parts) Bot("B" + std::to_string(parts), parts);
    RunUntil(0.55);

    std::vector<Row> expected{Expect(1, "Me", 80, kGreen)};
    // The bots follow from B19 at place 2 to B11 at place 10, and B10 drops off. The first tier
    // goes unused, as green replaces it; the others do not move up.
    for (int k = 1; k < 10; ++k)
        expected.push_back(Expect(k + 1, "B" + std::to_string(20 - k), 20 - k, RowColor(k)));
    EXPECT_EQ(Rows(), expected);
    EXPECT_EQ(Rows()[1].color, Tier(1));
    EXPECT_EQ(Rows()[2].color, Tier(2));
    EXPECT_EQ(board->GetPlayerRank(), 1);
}

TEST_F(LeaderboardScene, OnlyThePlayersRowCarriesTheMarkerWhereverItIs) {
    Snake* me = Player(80);
    for (int parts = 50; parts < 60; ++parts) Bot("B" + std::to_string(parts), parts);
    auto marked = [this] {
        std::vector<int> rows;
        for (std::size_t i = 0; i < board->UIListItems.size(); ++i) {
            const ListItem* item = board->UIListItems[i].Get()->GetComponent<ListItem>();
            if (item->playerMarker.Get()->activeInHierarchy()) rows.push_back(static_cast<int>(i));
        }
        return rows;
    };
    RunUntil(0.55);
    EXPECT_EQ(marked(), std::vector<int>{0}) << "first";
    // Shrunk below the tenth: the player's row is the last one, and the marker goes with it.
    while (me->GetBodypartsCount() > 40) me->RemoveBodypart();
    RunUntil(1.55);
    EXPECT_EQ(Rows().back().name, "Me");
    EXPECT_EQ(marked(), std::vector<int>{9}) << "outside the top ten";
}

TEST_F(LeaderboardScene, RefreshesEverySecondAfterTheFirstHalfSecond) {
    Player(30);
    for (int parts = 10; parts < 20; ++parts) Bot("B" + std::to_string(parts), parts);
    // Refreshes fall at 0.5, 1.5 and 2.5 s, and the first two are checked from both sides.
    const std::vector<std::pair<double, int>> timeline = {
        {0.45, 0}, {0.55, 1}, {1.45, 1}, {1.55, 2}, {2.55, 3}};
    for (const auto& [at, count] : timeline) {
        RunUntil(at);
        EXPECT_EQ(refreshes, count) << "at " << at << " s";
    }
}

TEST_F(LeaderboardScene, FewerSnakesThanRowsFreezeTheRowsButRenewTheRanking) {
    Player(5);
    std::vector<Snake*> bots;
    for (int parts = 10; parts < 21; ++parts)
        bots.push_back(Bot("B" + std::to_string(parts), parts));
    RunUntil(0.55);
    ASSERT_EQ(refreshes, 1);
    const std::vector<Row> shown = Rows();
    ASSERT_EQ(shown.front().name, "B20");

    // Down to nine snakes, one of them now the largest.
    for (int i = 0; i < 3; ++i)
        Engine::Destroy(&bots[static_cast<std::size_t>(10 - i)]->gameObject());
    // B10 now has 40 parts, so a stale ranking could not pass for a renewed one.
    Grow(bots[0], 30);
    RunUntil(1.55);

    EXPECT_EQ(refreshes, 1) << "no event without a complete refresh";
    EXPECT_EQ(Rows(), shown);
    ASSERT_EQ(board->leaderboardItemData.size(), 9u);
    EXPECT_EQ(board->leaderboardItemData.front().score, 40);
    EXPECT_EQ(board->GetTopPlayer(), &bots[0]->gameObject());
    EXPECT_EQ(board->GetPlayerRank(), 9);
    // The crown learns of the leader through the same event, so it gets no second update although
    // GetTopPlayer already names the new one.
    EXPECT_EQ(crown->updatesReceived(), 1);
}

TEST_F(LeaderboardScene, KeyIRefreshesAtOnceButNotInTheFirstQuarterSecond) {
    Player(30);
    for (int parts = 10; parts < 20; ++parts) Bot("B" + std::to_string(parts), parts);
    auto pressI = [] {
        // One frame down and one frame up, so that the next call is a fresh key press and not a
        // held key.
        Engine::Input::SetKey(Engine::Key::I, true);
        RunFrames(1);
        Engine::Input::SetKey(Engine::Key::I, false);
        RunFrames(1);
    };
    RunUntil(0.15);
    pressI();
    EXPECT_EQ(refreshes, 0);
    // The guard stops the refresh before the ranking is gathered, not just before the rows are
    // filled.
    EXPECT_TRUE(board->leaderboardItemData.empty());
    EXPECT_EQ(Rows().front().name, "");

    // Past the quarter second but ahead of the timed refresh at 0.5 s, so only the key can have
    // caused this one.
    RunUntil(0.3);
    pressI();
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(Rows().front(), Expect(1, "Me", 30, kGreen));
}

TEST_F(LeaderboardScene, RankGetterChangesNothingAndTheFreezeKeepsItsMoment) {
    Snake* player = Player(15);
    std::vector<Snake*> bots;
    for (int parts : {10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21})
        bots.push_back(Bot("B" + std::to_string(parts), parts));
    RunUntil(0.55);
    // Six bots, 16 to 21, are longer than the player's 15.
    EXPECT_EQ(board->GetPlayerRank(), 7);
    EXPECT_EQ(Board::playerRank, 0) << "asking is not freezing";

    EXPECT_EQ(board->FreezePlayerRank(), 7);
    // Two smaller bots overtake the player; the live rank moves, the frozen one stays.
    Grow(bots[0], 10);
    // The two bots reach 20 and 21 parts, so eight are now longer and the live rank becomes 9.
    Grow(bots[1], 10);
    RunUntil(1.55);
    EXPECT_EQ(board->GetPlayerRank(), 9);
    EXPECT_EQ(Board::playerRank, 7);
    ASSERT_EQ(board->GetRankByObject(player), 9);
}

TEST_F(LeaderboardScene, PlayerRankIsFrozenAtTheDeath) {
    EXPECT_EQ(Board::playerRank, 0) << "before any call";
    Snake* player = Player(15);
    std::vector<Snake*> bots;
    // Six bots above the player, five below, no tie.
    for (int parts : {10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21})
        bots.push_back(Bot("B" + std::to_string(parts), parts));
    RunUntil(0.55);
    // The death stores the rank while the snake still exists.
    player->Die();
    // Checked before another frame runs, so the rank was stored by Die itself and not by a later
    // update.
    EXPECT_EQ(Board::playerRank, 7);
    RunFrames(1);
    ASSERT_EQ(GameController::GetMainPlayer(), nullptr);
    // Every bot now exceeds 15 parts, so a rank worked out afresh from the old length would no
    // longer be 7.
    for (Snake* b : bots) Grow(b, 10);
    RunUntil(2.55);
    EXPECT_EQ(board->GetPlayerRank(), 7);
}

TEST_F(LeaderboardScene, PlayerWhoDiesBeforeTheFirstRefreshIsNeverRanked) {
    Snake* player = Player(15);
    for (int parts = 10; parts < 21; ++parts) Bot("B" + std::to_string(parts), parts);
    RunUntil(0.3);
    player->Die();
    // -1 marks a rank that was frozen with no ranking to look in, as opposed to the 0 that stands
    // before any freeze.
    EXPECT_EQ(Board::playerRank, -1);
    RunUntil(1.55);
    EXPECT_EQ(board->GetPlayerRank(), -1);
}

TEST_F(LeaderboardScene, CrownFollowsTheLeaderAndWaitsOutsideWhileItIsGone) {
    Player(5);
    std::vector<Snake*> bots;
    // Twelve bots, so that after the leader's death there are still enough snakes to fill ten rows
    // and send the event.
    for (int parts = 10; parts < 22; ++parts)
        bots.push_back(Bot("B" + std::to_string(parts), parts));
    Snake* leader = bots.back();
    auto crownAt = [&] { return crown->transform().position(); };
    RunFrames(2);
    EXPECT_EQ(crownAt(), kCrownParking) << "nobody wears it before the first refresh";

    RunUntil(0.55);
    // One more frame for the crown to move to the target it was given by the refresh.
    RunFrames(1);
    ASSERT_EQ(crown->updatesReceived(), 1);
    EXPECT_EQ(crown->target, leader->gameObject().Ref());
    EXPECT_EQ(crownAt(), leader->transform().position());
    const float h = leader->headPart.Get()->transform.localScale.x;
    ASSERT_GT(h, 1.0f) << "a grown head, so the ratio shows";
    // The crown is scaled to 1.02 times the leader's head, so it grows along with the snake.
    EXPECT_NEAR(crown->transform().localScale.x, h * 1.02f, 1e-5f);
    EXPECT_NEAR(crown->transform().localScale.y, h * 1.02f, 1e-5f);

    leader->transform().SetPosition({12.0f, -7.0f, 0.0f});
    // No refresh falls in this frame: the crown follows its target's position between refreshes
    // too.
    RunFrames(1);
    EXPECT_EQ(crownAt(), (Vec3{12.0f, -7.0f, 0.0f}));

    // The leader dies: the crown waits outside until the next refresh names the next one.
    Engine::Destroy(&leader->gameObject());
    RunFrames(2);
    EXPECT_EQ(crownAt(), kCrownParking);
    RunUntil(1.45);
    EXPECT_EQ(crownAt(), kCrownParking);
    RunUntil(1.6);
    EXPECT_EQ(crown->updatesReceived(), 2);
    // The second last bot, B20, is the longest once B21 is gone.
    EXPECT_EQ(crownAt(), bots[bots.size() - 2]->transform().position());
}

TEST_F(LeaderboardScene, PlayerRowStopsAfterTheMatchButTheRowsKeepUpdating) {
    Snake* player = Player(5);
    std::vector<Snake*> bots;
    for (int parts = 10; parts < 20; ++parts)
        bots.push_back(Bot("B" + std::to_string(parts), parts));
    RunUntil(0.55);
    EXPECT_EQ(Rows().back(), Expect(10, "Me", 5, kGreen));

    // From here on the player no longer gets a row of its own at the bottom.
    GameController::state.isGameFinished = true;
    Grow(bots[0], 20);  // 30 parts: now the leader
    RunUntil(1.55);
    const std::vector<Row> rows = Rows();
    EXPECT_EQ(rows.front(), Expect(1, "B10", 30, Tier(0)));
    // With B10 in front, B19 to B11 fill the other nine rows, so the true tenth is back where the
    // player was shown.
    EXPECT_EQ(rows.back(), Expect(10, "B11", 11, board->defaultColor));
    // The player is still ranked, eleventh of eleven; only its special row has gone.
    EXPECT_EQ(board->GetRankByObject(player), 11);
}

}  // namespace
}  // namespace Coilrush::Testing
