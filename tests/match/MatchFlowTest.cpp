// The running match in a headless arena: the clocks and their warnings, the ends of a match
// (time out, no enemy left, the player's death), the game-over sequence, restart and the
// development keys, through the real controller, HUD, sound player and bot spawner.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/art/EffectArt.h"
#include "game/art/Sounds.h"
#include "game/match/MatchRules.h"
#include "game/match/MatchSnapshot.h"
#include "platform/ui/UIButton.h"
#include "tests/match/MatchTestScene.h"

namespace Coilrush {
namespace {

class MatchFlowTest : public Testing::MatchScene {};

TEST_F(MatchFlowTest, TimedMatchWarnsFourTimesAndEndsInSlowMotion) {
    LoadMatch(kTimedMode);
    RunFrames(1);
    EXPECT_EQ(TimerText(), "1:59");
    EXPECT_TRUE(GC::state.isGameStarted);

    // the last twelve seconds, with the remaining time at each warning
    GC::state.remainingGameTime = 12.0f;
    std::vector<float> warnedAt;
    std::string lastText;
    while (!GC::state.isGameFinished && Engine::Time::frameCount < 2000) {
        const int before = CountSound(SfxID::kTimerWarning);
        lastText = TimerText();
        RunFrames(1);
        if (CountSound(SfxID::kTimerWarning) > before)
            warnedAt.push_back(GC::state.remainingGameTime);
    }
    ASSERT_TRUE(GC::state.isGameFinished);
    ASSERT_EQ(warnedAt.size(), 4u);
    const float thresholds[4] = {10.0f, 3.0f, 2.0f, 1.0f};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(thresholds[i]);
        EXPECT_LE(warnedAt[i], thresholds[i]);
        EXPECT_GT(warnedAt[i], thresholds[i] - kFrame - 1e-4f);
    }
    EXPECT_EQ(lastText, "0:00");     // the last frame above zero
    EXPECT_EQ(TimerText(), "0:00");  // not updated in the frame that ends the match
    EXPECT_EQ(CountSound(SfxID::kMatchEnd), 1);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale, 0.1f);
    // fireworks on the player's snake
    std::vector<int> ids = EffectIDs();
    EXPECT_NE(std::find(ids.begin(), ids.end(), EffectID::kMatchEndFireworks), ids.end());
    EXPECT_FALSE(joystick_->activeSelf());

    // 0.3 s of game time in slow motion: about three seconds of frames
    int frames = 0;
    while (!PanelShown() && frames < 1000) {
        EXPECT_FLOAT_EQ(Engine::Time::timeScale, 0.1f);
        RunFrames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 180, 1);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale, 1.0f);
    RunFrames(1);  // the panel fills itself before its first frame
    // alone in the arena, the player finishes first
    EXPECT_EQ(Text(GameoverPanel::instance->titleUI), "You Win!");
    EXPECT_EQ(Text(GameoverPanel::instance->causeUI), "The clock ran out");
    EXPECT_EQ(CountSound(SfxID::kTimerWarning), 4);
    EXPECT_EQ(CountSound(SfxID::kMatchEnd), 1);

    nlohmann::json snap = nlohmann::json::object();
    AddMatchSnapshot(snap);
    EXPECT_EQ(snap["gameoverPanel"], true);
    // the HUD steps aside for the card: its clock is no longer shown
    EXPECT_FALSE(hud_->activeInHierarchy());
    EXPECT_EQ(snap["ingameTimerUI"], "");
    EXPECT_EQ(snap["match"]["isGameFinished"], true);
}

TEST_F(MatchFlowTest, AFrameThatJumpsPastTwoWarningsSoundsThemOneFrameApart) {
    LoadMatch(kTimedMode);
    RunFrames(1);
    GC::state.remainingGameTime = 10.5f;
    Engine::FrameLoop::RunFrame(8.0f);  // 10.5 s -> 2.5 s left
    EXPECT_EQ(Controller().timerWarningFlags, (TimerWarningFlags{true, false, false, false}));
    EXPECT_EQ(CountSound(SfxID::kTimerWarning), 1);
    RunFrames(1);
    EXPECT_EQ(Controller().timerWarningFlags, (TimerWarningFlags{true, true, false, false}));
    EXPECT_EQ(CountSound(SfxID::kTimerWarning), 2);
    EXPECT_EQ(TimerText(), "0:02");
}

TEST_F(MatchFlowTest, EndlessClockWarnsAtOneToFourMinutesOnly) {
    LoadMatch(kEndlessMode);
    std::vector<float> warnedAt;
    for (int i = 0; i < 800; ++i) {  // 400 s in half-second frames
        const int before = CountSound(SfxID::kTimerWarning);
        Engine::FrameLoop::RunFrame(0.5f);
        if (CountSound(SfxID::kTimerWarning) > before)
            warnedAt.push_back(GC::state.timeSpentInGame);
    }
    ASSERT_EQ(warnedAt.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const float minute = 60.0f * static_cast<float>(i + 1);
        EXPECT_GE(warnedAt[i], minute);
        EXPECT_LT(warnedAt[i], minute + 0.5f);
    }
    EXPECT_FALSE(GC::state.isGameFinished);
    EXPECT_EQ(CountSound(SfxID::kMatchEnd), 0);
    EXPECT_EQ(TimerText(), ClockText(ClockFromSeconds(GC::state.timeSpentInGame)));
    EXPECT_EQ(TimerText().substr(0, 2), "6:");
}

TEST_F(MatchFlowTest, EliminationWithNoEnemyLeftEndsOnlyAfterFiveSeconds) {
    struct Case {
        const char* name;
        int bots;
        float killAt;  // seconds into the scene; the spawned bot dies then
    };
    const std::vector<Case> cases = {{"no bot at all", 0, -1.0f},
                                     {"last bot dies at 1 s", 1, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SfxPlayer::requestLog.clear();
        LoadMatch(kEliminationMode, c.bots);
        bool killed = c.killAt < 0.0f;
        while (!GC::state.isGameFinished && Engine::Time::TimeSinceLevelLoad() < 10.0f) {
            if (!killed && Engine::Time::TimeSinceLevelLoad() >= c.killAt) {
                ASSERT_EQ(BotSpawner::instance->GetAvailableBotsCount(), 1);
                BotSpawner::instance->availableBotsInGame[0].Get()->GetComponent<Snake>()->Die();
                killed = true;
            }
            RunFrames(1);
        }
        ASSERT_TRUE(GC::state.isGameFinished);
        const float endedAt = Engine::Time::TimeSinceLevelLoad();
        EXPECT_GT(endedAt, 5.0f);
        EXPECT_LE(endedAt, 5.0f + kFrame + 1e-4f);
        EXPECT_EQ(Text(Controller().remainingEnemiesUI), "0");
        EXPECT_EQ(CountSound(SfxID::kMatchEnd), 1);
        EXPECT_FLOAT_EQ(Engine::Time::timeScale, 0.1f);
        EXPECT_TRUE(Controller().eliminationGroup.Get()->activeSelf());
        EXPECT_FALSE(Controller().scoreGroup.Get()->activeSelf());
    }
}

// The player's snake stays in the arena after the clock runs out, and the bots go on moving:
// touching it then must not end the match a second time.
TEST_F(MatchFlowTest, AMatchEndsOnceEvenIfThePlayerIsTouchedAfterTheClock) {
    PreferenceStore::Instance().SetInt("TotalPlayTime", 100);
    PreferenceStore::Instance().SetInt("CollectedFood", 40);
    LoadMatch(kTimedMode);
    RunFrames(1);
    GC::state.remainingGameTime = 0.5f;
    while (!GC::state.isGameFinished && Engine::Time::frameCount < 200) RunFrames(1);
    ASSERT_TRUE(GC::state.isGameFinished);
    ASSERT_NE(player_, nullptr);
    const int playTime = PreferenceStore::Instance().GetInt("TotalPlayTime");
    const Engine::ObjectRef playerRef = player_->gameObject().Ref();

    // a bot's head on the player's head, behind the panel
    SpawnStillBot("Bot-99", player_->transform().position() + Engine::Vec3{0.2f, 0.0f, 0.0f}, 3);
    RunFrames(600);
    ASSERT_TRUE(PanelShown());
    EXPECT_TRUE(playerRef.Alive());
    GC::instance->Gameover(3.0f);  // and once more, directly
    RunFrames(60);
    EXPECT_EQ(PreferenceStore::Instance().GetInt("TotalPlayTime"), playTime);
    EXPECT_EQ(PreferenceStore::Instance().GetInt("CollectedFood"), 40);
    EXPECT_EQ(Testing::CountLog("Player is dead"), 0);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale, 1.0f);
    EXPECT_TRUE(PanelShown());
}

TEST_F(MatchFlowTest, PlayerDeathShowsThePanelThreeSecondsLater) {
    PreferenceStore::Instance().SetInt("TotalPlayTime", 100);
    LoadMatch(kTimedMode);
    RunFrames(450);  // 7.5 s
    ASSERT_NE(player_, nullptr);
    const int score = player_->GetBodypartsCount();
    player_->Die();
    EXPECT_TRUE(GC::state.isGameFinished);
    // whole seconds up to the death
    EXPECT_EQ(PreferenceStore::Instance().GetInt("TotalPlayTime"), 107);

    int frames = 0;
    while (!PanelShown() && frames < 1000) {
        RunFrames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 180, 1);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale, 1.0f);
    EXPECT_EQ(CountSound(SfxID::kMatchEnd), 0);
    RunFrames(1);  // the panel fills itself before its first frame
    ASSERT_TRUE(GameoverPanel::instance);
    EXPECT_EQ(Text(GameoverPanel::instance->titleUI), "Game Over");
    EXPECT_EQ(Text(GameoverPanel::instance->scoreUI), std::to_string(score));
    // the clock stood still after the death
    EXPECT_EQ(TimerText(), "1:52");
    RunFrames(300);
    EXPECT_EQ(PreferenceStore::Instance().GetInt("TotalPlayTime"), 107);
}

TEST_F(MatchFlowTest, LateSnakesStartLargerWithTheLeadersSize) {
    LoadMatch(kEndlessMode);
    RunFrames(10);
    // the player leads with 150 parts
    while (player_->GetBodypartsCount() < 150) player_->AddBodypartMain();
    EXPECT_EQ(GC::state.minimumSnakeBodyparts, 0);
    // the ranking refreshes at 0.5 s and then every second; the bonus follows it each second
    while (Engine::Time::TimeSinceLevelLoad() < 2.05f) RunFrames(1);
    EXPECT_EQ(GC::state.minimumSnakeBodyparts, 10);
    EXPECT_EQ(GC::GetInitialBodyparts(), 15);

    // a leader that shrinks lowers it again
    while (player_->GetBodypartsCount() > 44) player_->RemoveBodypart();
    while (Engine::Time::TimeSinceLevelLoad() < 4.05f) RunFrames(1);
    EXPECT_EQ(GC::state.minimumSnakeBodyparts, 2);
}

// A bot respawned under a huge leader: in the opening ten minutes it starts with the leader's
// full bonus, as it always has; later with no more than the capped one.
TEST_F(MatchFlowTest, RespawnedBotsStartWithTheCappedBonusAfterTenMinutes) {
    LoadMatch(kEndlessMode, 1);
    const auto liveBot = [] {
        const BotSpawner& spawner = *BotSpawner::instance.Get();
        Engine::GameObject* go =
            spawner.availableBotsInGame.empty() ? nullptr : spawner.availableBotsInGame[0].Get();
        return go ? go->GetComponent<BotController>() : nullptr;
    };
    // Kills the live bot and returns its replacement once that has had frames enough to build
    // any capped body (at most 5 + 40 + 79 parts) and one more than that.
    const auto respawn = [&]() -> BotController* {
        BotController* old = liveBot();
        if (!old) return nullptr;
        old->Die();
        for (int f = 0; f < 600 && (!liveBot() || liveBot() == old); ++f) RunFrames(1);
        RunFrames(kMaxLeaderBonus + 5 + 80 + 1);
        return liveBot();
    };
    while (!liveBot() && Engine::Time::frameCount < 600) RunFrames(1);
    ASSERT_NE(liveBot(), nullptr);

    // the player leads with 3,000 parts: a bonus of 200 uncapped
    while (player_->GetBodypartsCount() < 3000) player_->AddBodypartMain();
    RunFrames(2 * 60 + 5);
    EXPECT_EQ(GC::state.minimumSnakeBodyparts, 200);
    const BotController* early = respawn();
    ASSERT_NE(early, nullptr);
    EXPECT_GT(early->GetBodypartsCount(), 5 + kMaxLeaderBonus + 79);

    GC::state.timeSpentInGame = kLeaderBonusFreeSeconds;
    RunFrames(60 + 5);
    EXPECT_EQ(GC::state.minimumSnakeBodyparts, kMaxLeaderBonus);
    const BotController* late = respawn();
    ASSERT_NE(late, nullptr);
    EXPECT_GE(late->GetBodypartsCount(), 5 + kMaxLeaderBonus + 1);
    EXPECT_LE(late->GetBodypartsCount(), 5 + kMaxLeaderBonus + 79);
}

TEST_F(MatchFlowTest, PanelShowsTheRankFrozenAtTheDeath) {
    LoadMatch(kTimedMode, 3);
    while (Engine::Time::TimeSinceLevelLoad() < 1.0f) RunFrames(1);
    // the player's place in the last refresh; the death asks for it and freezes it
    const int rank = IngameLeaderboardManager::instance->GetRankByObject(player_);
    ASSERT_GT(rank, 0);
    player_->Die();
    while (!PanelShown() && Engine::Time::frameCount < 1000) RunFrames(1);
    RunFrames(1);
    EXPECT_EQ(Text(GameoverPanel::instance->rankUI), std::to_string(rank));
}

TEST_F(MatchFlowTest, EliminationPanelShowsThePlacingAmongTheSurvivors) {
    LoadMatch(kEliminationMode, 4);
    RunFrames(30);
    ASSERT_GT(BotSpawner::instance->GetAvailableBotsCount(), 1);
    player_->Die();
    while (!PanelShown() && Engine::Time::frameCount < 1000) RunFrames(1);
    RunFrames(1);
    // bots may still die on each other while the sequence runs
    const int alive = BotSpawner::instance->GetAvailableBotsCount();
    ASSERT_GT(alive, 0);
    const GameoverPanel& panel = *GameoverPanel::instance.Get();
    EXPECT_EQ(Text(panel.battleRoyaleRankUI), std::to_string(alive + 1));
    EXPECT_TRUE(panel.battleRoyaleGroup.Get()->activeSelf());
    EXPECT_FALSE(panel.normalScoreGroup.Get()->activeSelf());
    EXPECT_FALSE(panel.newBestUI.Get()->activeSelf());
}

TEST_F(MatchFlowTest, RestartButtonStartsAFreshMatchInTheSameMode) {
    LoadMatch(kTimedMode);
    RunFrames(100);
    player_->AddBodypart(10);
    GC::state.remainingGameTime = 9.9f;
    RunFrames(20);
    ASSERT_EQ(Controller().timerWarningFlags[0], true);
    EXPECT_EQ(Text(Controller().ingameScoreUI), "15");
    const int gamesPlayed = PreferenceStore::Instance().GetInt("GamesPlayed");

    GC::instance->gameoverPanel.Get()->SetActive(true);
    Engine::GameObject* button = Engine::Scene::Current().Find("RestartButton");
    ASSERT_NE(button, nullptr);
    button->GetComponent<Engine::UIButton>()->Click();
    RunFrames(1);  // the reload happens at the end of the frame

    EXPECT_EQ(PreferenceStore::Instance().GetInt("GamesPlayed"), gamesPlayed + 1);
    RunFrames(1);
    EXPECT_EQ(GC::state.gameModeID, kTimedMode);
    EXPECT_EQ(Controller().timerWarningFlags, TimerWarningFlags{});
    EXPECT_EQ(TimerText(), "1:59");
    EXPECT_LE(GC::state.playerScore, 5);
    EXPECT_EQ(Text(Controller().ingameScoreUI), std::to_string(GC::state.playerScore));
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(GC::state.isGameFinished);
}

TEST_F(MatchFlowTest, MenuButtonLoadsTheMenu) {
    LoadMatch(kTimedMode);
    RunFrames(1);
    Engine::GameObject* button = Engine::Scene::Current().Find("MenuButton");
    ASSERT_EQ(button, nullptr) << "hidden with the panel";
    Controller().gameoverPanel.Get()->SetActive(true);
    button = Engine::Scene::Current().Find("MenuButton");
    ASSERT_NE(button, nullptr);
    button->GetComponent<Engine::UIButton>()->Click();
    RunFrames(1);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Menu");
}

TEST_F(MatchFlowTest, UnknownModeRunsNoClockAndEndsOnlyByDeath) {
    LoadMatch(7);
    RunFrames(1);
    const float remaining = GC::state.remainingGameTime;
    for (int i = 0; i < 200; ++i) Engine::FrameLoop::RunFrame(1.0f);
    EXPECT_FALSE(GC::state.isGameFinished);
    EXPECT_EQ(GC::state.remainingGameTime, remaining);
    EXPECT_EQ(GC::state.timeSpentInGame, 0.0f);
    EXPECT_EQ(TimerText(), "");
    EXPECT_EQ(CountSound(SfxID::kTimerWarning) + CountSound(SfxID::kMatchEnd), 0);
    player_->Die();
    EXPECT_TRUE(GC::state.isGameFinished);
}

TEST_F(MatchFlowTest, IntroPanelStartsTheGameAfterOneSecond) {
    LoadMatch(kTimedMode);
    EXPECT_FALSE(joystick_->activeSelf()) << "found by name and hidden at creation";
    Engine::GameObject* panel = IntroLoadingController::instance->loadingPanel.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeSelf());
    RunFrames(1);
    EXPECT_TRUE(GC::state.isGameStarted) << "the match runs from the first frame";
    const double firstFrame = Engine::Time::time;
    while (!joystick_->activeSelf() && Engine::Time::time < 5.0) RunFrames(1);
    // loadingDelay, then half a second of the hiding animation
    EXPECT_NEAR(Engine::Time::time - firstFrame, 1.0, kFrame + 1e-6);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(MatchFlowTest, DevelopmentKeys) {
    using Engine::Input;
    using Engine::Key;
    auto press = [](Key k) {
        Input::SetKey(k, true);
        RunFrames(1);
        Input::SetKey(k, false);
        RunFrames(1);
    };
    LoadMatch(kEliminationMode, 3);
    RunFrames(30);
    ASSERT_EQ(BotSpawner::instance->GetAvailableBotsCount(), 3);

    // key 9 works in every build
    press(Key::Alpha9);
    EXPECT_FALSE(hud_->activeSelf());
    press(Key::Alpha9);
    EXPECT_TRUE(hud_->activeSelf());

    // D and R only with the development switch
    press(Key::D);
    EXPECT_EQ(BotSpawner::instance->GetAvailableBotsCount(), 3);
    const int gamesPlayed = PreferenceStore::Instance().GetInt("GamesPlayed");
    press(Key::R);
    EXPECT_EQ(PreferenceStore::Instance().GetInt("GamesPlayed"), gamesPlayed);

    DevMode::enabled = true;
    press(Key::D);
    EXPECT_EQ(BotSpawner::instance->GetAvailableBotsCount(), 0);
    EXPECT_EQ(Text(Controller().remainingEnemiesUI), "0");
    press(Key::R);
    EXPECT_EQ(PreferenceStore::Instance().GetInt("GamesPlayed"), gamesPlayed + 1);
}

}  // namespace
}  // namespace Coilrush
