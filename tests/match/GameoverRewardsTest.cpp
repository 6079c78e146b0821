// The game-over panel's rewards in a headless arena: what a match that ends stores (best
// score, coins, experience) and what the panel then shows, the new-best badge and its delay,
// and the pay of a player who died before the leaderboard ever ranked it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/match/MatchSnapshot.h"
#include "game/match/RewardRules.h"
#include "platform/ui/UIImage.h"
#include "tests/match/MatchTestScene.h"

namespace Coilrush {
namespace {

using Testing::CountLog;

class GameoverRewardsTest : public Testing::MatchScene {
  protected:
    static PreferenceStore& Prefs() { return PreferenceStore::Instance(); }

    // A Timed match in which the player, grown to `score` parts, trails one larger still snake
    // far away (so ranks second once the leaderboard has looked); the clock then runs out.
    void PlaySecondPlaceMatch(int score) {
        LoadMatch(kTimedMode);
        RunFrames(1);
        SpawnStillBot("Bot-1", {-60.0f, -60.0f, 0.0f}, score + 10);
        while (Engine::Time::TimeSinceLevelLoad() < 0.6f) RunFrames(1);  // starting growth done
        while (player_->GetBodypartsCount() < score) player_->AddBodypartMain();
        while (Engine::Time::TimeSinceLevelLoad() < 1.6f) RunFrames(1);  // the refresh at 1.5 s
        GC::state.remainingGameTime = 0.2f;
        ShowPanel();
    }
    // Runs until the game-over panel is up and has filled itself.
    static void ShowPanel() {
        for (int i = 0; i < 2000 && !PanelShown(); ++i) RunFrames(1);
        ASSERT_TRUE(PanelShown());
        RunFrames(1);  // the panel fills itself before its first frame
        ASSERT_TRUE(GameoverPanel::instance);
    }
    static const GameoverPanel& Panel() { return *GameoverPanel::instance.Get(); }
    static bool BadgeShown() {
        const Engine::GameObject* badge = Panel().newBestUI.Get();
        return badge && badge->activeInHierarchy();
    }
};

TEST_F(GameoverRewardsTest, ClockRunOutStoresTheRewardsOfTheRankAndScoreAndShowsThem) {
    Prefs().SetInt("SavedBestScore", 12);
    Prefs().SetInt("PlayerCoins", 100);
    Prefs().SetInt("PlayerCurrentXP", 180);
    PlaySecondPlaceMatch(20);
    ASSERT_EQ(GC::state.playerScore, 20);
    EXPECT_EQ(Text(Panel().titleUI), "Time's Up");

    // 20 parts at second place: 3.4 a part; 50 points take 180 to level 2
    EXPECT_EQ(Prefs().GetInt("SavedBestScore"), 20);
    EXPECT_EQ(Prefs().GetInt("PlayerCoins"), 168);
    EXPECT_EQ(Prefs().GetInt("PlayerCurrentXP"), 230);
    const GameoverPanel& p = Panel();
    const std::vector<std::pair<std::string, std::string>> shown = {
        {Text(p.rankUI), "2"},         {Text(p.scoreUI), "20"},   {Text(p.xpRewardUI), "+50"},
        {Text(p.currentLevelUI), "2"}, {Text(p.xpUI), "230/500"},
    };
    for (const auto& [got, want] : shown) EXPECT_EQ(got, want);
    ASSERT_TRUE(p.xpBarUI);
    EXPECT_FLOAT_EQ(p.xpBarUI->fillAmount, 0.46f);
    EXPECT_EQ(CountLog("CurrentScore/SavedBestScore: 20/12"), 1);
    EXPECT_EQ(CountLog("Prize coin saved! ===> 100 + 68"), 1);

    // paid once: the panel stays up and nothing is added again
    RunFrames(300);
    EXPECT_EQ(Text(p.prizeCoinUI), "68");  // counted up by now
    EXPECT_EQ(Prefs().GetInt("PlayerCoins"), 168);
    EXPECT_EQ(Prefs().GetInt("PlayerCurrentXP"), 230);

    // the snapshot reads the panel as shown
    nlohmann::json snap = nlohmann::json::object();
    AddMatchSnapshot(snap);
    const nlohmann::json want = {
        {"titleUI", "Time's Up"},
        {"causeUI", "The clock ran out"},
        {"won", false},
        {"killer", nullptr},
        {"rankUI", "2"},
        {"scoreUI", "20"},
        {"battleRoyaleRankUI", ""},
        {"prizeCoinUI", "68"},
        {"currentLevelUI", "2"},
        {"xpUI", "230/500"},
        {"xpBarUI", p.xpBarUI->fillAmount},
        {"newBestUI", true},
    };
    EXPECT_EQ(snap["gameover"], want);
}

// The prize counts up on the card from 0, quickly and then slowing, and stops on exactly what
// was earned; the coins are stored, and the snapshot reports them, from the first frame.
TEST_F(GameoverRewardsTest, PrizeCoinsCountUpToExactlyWhatWasEarned) {
    Prefs().SetInt("PlayerCoins", 100);
    PlaySecondPlaceMatch(20);  // 68 coins
    const GameoverPanel& p = Panel();
    EXPECT_EQ(Prefs().GetInt("PlayerCoins"), 168);
    std::vector<int> shown = {std::stoi(Text(p.prizeCoinUI))};
    for (int f = 0; f < 180; ++f) {
        nlohmann::json snap = nlohmann::json::object();
        AddMatchSnapshot(snap);
        ASSERT_EQ(snap["gameover"]["prizeCoinUI"], "68") << "frame " << f;
        RunFrames(1);
        const int now = std::stoi(Text(p.prizeCoinUI));
        if (now != shown.back()) shown.push_back(now);
    }
    EXPECT_EQ(shown.front(), 0);
    EXPECT_EQ(shown.back(), 68);
    EXPECT_GT(shown.size(), 10u) << "it should count, not jump";
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_GT(shown[i], shown[i - 1]);
    EXPECT_EQ(Prefs().GetInt("PlayerCoins"), 168);
}

TEST(GameoverCountUp, StartsAtZeroSlowsDownAndEndsOnThePrize) {
    struct Case {
        int prize;
        float elapsed;
        int shown;
    };
    const std::vector<Case> cases = {
        {68, 0.0f, 0},  {68, 0.6f, 59},   {68, 1.19f, 67},    {68, 1.2f, 68},
        {68, 5.0f, 68}, {1, 0.6f, 0},     {1, 1.2f, 1},       {0, 0.0f, 0},
        {0, 2.0f, 0},   {5100, -1.0f, 0}, {5100, 0.3f, 2948},  // past half way at a quarter of the
                                                               // time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.prize << " at " << c.elapsed);
        EXPECT_EQ(CountUpValue(c.prize, c.elapsed, 1.2f), c.shown);
    }
}

TEST_F(GameoverRewardsTest, OnlyAScoreAboveTheBestShowsTheBadgeAfterASecondAndAHalf) {
    struct Case {
        const char* name;
        int savedBest;
        bool newBest;
    };
    const std::vector<Case> cases = {
        {"above the best", 19, true},
        {"equal to the best", 20, false},
        {"below the best", 45, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs().SetInt("SavedBestScore", c.savedBest);
        PlaySecondPlaceMatch(20);
        const double shownAt = Engine::Time::time;
        EXPECT_FALSE(BadgeShown());
        while (Engine::Time::time - shownAt < 1.45) RunFrames(1);
        EXPECT_FALSE(BadgeShown());
        while (Engine::Time::time - shownAt < 1.55) RunFrames(1);
        EXPECT_EQ(BadgeShown(), c.newBest);
        RunFrames(120);
        EXPECT_EQ(BadgeShown(), c.newBest);
        EXPECT_EQ(Prefs().GetInt("SavedBestScore"), c.newBest ? 20 : c.savedBest);
    }
}

// One Big-start match of 100 no longer hides the badge of every other mode: a Timed match of 20
// is the Timed best and gets its badge, while the best of all modes stays 100. The match goes
// into the history with its rank, and the player's longest snake is kept.
TEST_F(GameoverRewardsTest, TheBadgeComparesWithTheBestOfTheMatchsOwnMode) {
    Prefs().SetInt("SavedBestScore", 100);
    Prefs().SetInt("ModeBestScore2", 100);  // the Big-start match
    Prefs().SetInt("ModeBestScore0", 19);
    Prefs().SetString("MatchHistory", "2,100,1,3");
    PlaySecondPlaceMatch(20);
    RunFrames(120);
    EXPECT_TRUE(BadgeShown()) << "the best Timed match so far";
    EXPECT_EQ(Prefs().GetInt("ModeBestScore0"), 20);
    EXPECT_EQ(Prefs().GetInt("ModeBestScore2"), 100);
    EXPECT_EQ(Prefs().GetInt("SavedBestScore"), 100) << "still the best of all modes";
    EXPECT_EQ(Prefs().GetString("MatchHistory"), "2,100,1,3;0,20,2,0");
    EXPECT_EQ(Prefs().GetInt("LongestSnake"), 20);
}

TEST_F(GameoverRewardsTest, APlayerDeadBeforeTheFirstRankingIsPaidForLastPlace) {
    Prefs().SetInt("PlayerCoins", 0);
    LoadMatch(kTimedMode, 12);
    RunFrames(5);  // the leaderboard first looks at 0.5 s
    const int score = player_->GetBodypartsCount();
    ASSERT_GT(score, 0);
    player_->Die();
    ASSERT_EQ(IngameLeaderboardManager::playerRank, -1) << "frozen unranked";
    ShowPanel();

    const int alive = BotSpawner::instance->GetAvailableBotsCount();
    ASSERT_GT(alive, 9);
    EXPECT_EQ(Text(Panel().rankUI), std::to_string(alive + 1));
    // 1.7 a part, as for any place below the top three, and the experience of the lower ranks
    EXPECT_EQ(Prefs().GetInt("PlayerCoins"), PrizeCoins(score, 3));
    EXPECT_EQ(Prefs().GetInt("PlayerCurrentXP"), 60);
}

}  // namespace
}  // namespace Coilrush
