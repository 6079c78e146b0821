/*
 * Plays the booster buttons through clicks, pickups, development keys and direct activation, then
 * checks stock, button look, countdowns, effects and sounds. Each test builds the scene with a
 * chosen stock per booster, acts, and runs whole frames so that the countdowns advance. A button
 * click spends stock, while direct activation works with none. Countdown checks allow a small
 * tolerance because each click itself runs two frames.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/art/Sounds.h"
#include "game/common/BoosterData.h"
#include "game/common/DevMode.h"
#include "tests/boosters/BoosterTestScene.h"

namespace Coilrush::Testing {
namespace {

using B = BoostersController;
// Booster ids, which are also the positions in the stock array given to BuildWithPlayer.
constexpr int kUnzoom = 0, kMagnet = 1, kScoreMultiplier = 2, kExtraSpeed = 3;

class BoosterButtonTest : public BoosterScene {
  protected:
    // The player's snake stands still at the origin (the match has not started), so only the
    // boosters change anything.
    PlayerController* BuildWithPlayer(std::array<int, 4> stock) {
        GameController::state.initialBodyParts = 5;
        PlayerController* p = SpawnPlayer();
        BuildBoosters(*p, stock);
        RunFrames(1);
        return p;
    }
    // Keeps only the activation sound, so other sounds requested during a test do not upset an
    // exact comparison.
    static SoundLog ActivationSounds() {
        SoundLog out;
        for (const auto& s : SfxPlayer::requestLog)
            if (s.first == SfxID::kBoosterActivated) out.push_back(s);
        return out;
    }
};

TEST_F(BoosterButtonTest, ClickOnTheLastUnitUsesItEmptiesTheButtonAndStartsTheEffect) {
    PlayerController* player = BuildWithPlayer({1, 1, 1, 1});
    const char* names[] = {"Unzoom", "Magnet", "ScoreMultiplier", "ExtraSpeed"};
    for (int id = 0; id < 4; ++id) {
        SCOPED_TRACE(names[id]);
        ASSERT_TRUE(Interactable(id));
        EXPECT_EQ(AmountText(id), "1");
        EXPECT_FLOAT_EQ(IconAlpha(id), 1.0f);

        // Both logs are emptied for each booster, so the single sound and the single log line
        // expected below can only come from this click.
        SfxPlayer::requestLog.clear();
        Engine::Log::Clear();
        Click(id);
        EXPECT_EQ(SfxPlayer::requestLog, (SoundLog{{SfxID::kBoosterActivated, 1.0f}}));
        EXPECT_EQ(Stock(id), 0);
        EXPECT_EQ(AmountText(id), "0");
        EXPECT_FALSE(Interactable(id));
        EXPECT_FLOAT_EQ(IconAlpha(id), 0.3f);
        EXPECT_TRUE(Running(id));
        EXPECT_EQ(CountLog("Booster [#" + std::to_string(id) + "] is activated ==> " + names[id]),
                  1);

        // An empty button takes no more clicks.
        SfxPlayer::requestLog.clear();
        Click(id);
        EXPECT_TRUE(SfxPlayer::requestLog.empty());
        EXPECT_EQ(Stock(id), 0);
    }
    // What the effects do: the view widens, the magnet's circle shows, the factors apply.
    EXPECT_GT(CameraController::currentUnzoomValue, 0.0f);
    // The four boosters were clicked in turn without waiting for any to end, so all their effects
    // are checked while running together.
    EXPECT_TRUE(player->magnetCircle.Get()->activeSelf());
    EXPECT_EQ(BoosterData::GetScoreMultiplier(), 2);
    EXPECT_FLOAT_EQ(BoosterData::GetExtraSpeed(), 1.5f);
}

TEST_F(BoosterButtonTest, SecondClickRestartsTheTenSecondsInsteadOfAddingThem) {
    BuildWithPlayer({0, 0, 2, 0});
    Click(kScoreMultiplier);
    RunSeconds(4.0f);
    // Four of the ten seconds are gone, so 6 / 10 of the fill is left.
    EXPECT_NEAR(Fill(kScoreMultiplier), 0.6f, 0.01f);

    Click(kScoreMultiplier);
    EXPECT_EQ(Stock(kScoreMultiplier), 0);
    EXPECT_NEAR(Remaining(kScoreMultiplier), 10.0f, 0.05f);
    EXPECT_NEAR(Fill(kScoreMultiplier), 1.0f, 0.01f);

    // Past the first click's ten seconds it still runs...
    RunSeconds(9.8f);
    // Now about 13.8 s after the first click but only 9.8 s after the second.
    EXPECT_TRUE(Running(kScoreMultiplier));
    EXPECT_EQ(B::GetScoreMultiplier(), 2);
    // ...and ends ten seconds after the second, not twenty after the first.
    RunSeconds(0.3f);
    // About 10.1 s after the second click. Had the times been added, some 6 s would still remain.
    EXPECT_FALSE(Running(kScoreMultiplier));
    EXPECT_EQ(B::GetScoreMultiplier(), 1);
    // A restart is logged like a first activation, so two clicks give two lines.
    EXPECT_EQ(CountLog("Booster [#2] is activated ==> ScoreMultiplier"), 2);
}

TEST_F(BoosterButtonTest, TwoBoostersRunSideBySideWithTheirOwnCountdowns) {
    PlayerController* player = BuildWithPlayer({0, 1, 0, 1});
    Engine::GameObject* circle = player->magnetCircle.Get();
    Click(kMagnet);
    RunSeconds(3.0f);
    Click(kExtraSpeed);
    RunSeconds(1.0f);

    // The magnet has run for about 4 s and the speed for 1 s, which leaves 6 / 10 and 9 / 10. The
    // tolerance of 0.015 is 0.15 s of countdown, enough for the frames spent on clicks.
    EXPECT_NEAR(Fill(kMagnet), 0.6f, 0.015f);
    EXPECT_NEAR(Fill(kExtraSpeed), 0.9f, 0.015f);
    EXPECT_NEAR(Remaining(kMagnet), 6.0f, 0.1f);
    EXPECT_NEAR(Remaining(kExtraSpeed), 9.0f, 0.1f);
    EXPECT_FLOAT_EQ(Fill(kUnzoom), 0.0f);
    EXPECT_TRUE(circle->activeSelf());

    // The magnet ends first and takes its circle along; the speed keeps going.
    RunSeconds(6.2f);
    // The magnet is at about 10.2 s and over; the speed is at 7.2 s, so 2.8 of its 10 seconds
    // remain, a fill of 0.28.
    EXPECT_FALSE(Running(kMagnet));
    EXPECT_FALSE(circle->activeSelf());
    EXPECT_TRUE(Running(kExtraSpeed));
    EXPECT_FLOAT_EQ(B::GetExtraSpeed(), 1.5f);
    EXPECT_NEAR(Fill(kExtraSpeed), 0.28f, 0.01f);

    RunSeconds(3.0f);
    EXPECT_FALSE(Running(kExtraSpeed));
    EXPECT_FLOAT_EQ(B::GetExtraSpeed(), 1.0f);
}

TEST_F(BoosterButtonTest, AfterAnUnzoomClicksDoNothingForTwoSecondsButPickupsStillWork) {
    BuildWithPlayer({1, 3, 3, 3});
    Click(kUnzoom);
    RunSeconds(2.1f);
    // The view reaches its full widening of 6 within these 2.1 s, which gives the later checks a
    // value to fall from.
    EXPECT_NEAR(CameraController::currentUnzoomValue, 6.0f, 1e-3f);
    RunSeconds(8.0f);  // the countdown has ended: the view is on its way back
    ASSERT_FALSE(B::canUseBoosters);
    // The running flag outlasts the countdown: about 10.1 s after the click it is still set while
    // the view returns, and canUseBoosters is false for the same stretch.
    ASSERT_TRUE(Running(kUnzoom));
    EXPECT_LT(CameraController::currentUnzoomValue, 6.0f);

    SfxPlayer::requestLog.clear();
    Click(kMagnet);
    Click(kScoreMultiplier);
    EXPECT_TRUE(ActivationSounds().empty());
    EXPECT_EQ(Stock(kMagnet), 3);
    EXPECT_EQ(Stock(kScoreMultiplier), 3);
    EXPECT_FALSE(Running(kMagnet));
    EXPECT_EQ(AmountText(kMagnet), "3");

    // Pickups still switch boosters on; an Unzoom only gets its time back.
    ASSERT_NE(CollectPickup(kExtraSpeed), nullptr);
    EXPECT_TRUE(Running(kExtraSpeed));
    ASSERT_NE(CollectPickup(kUnzoom), nullptr);
    // The booster still counts as running here, so the pickup refills its time without starting a
    // new widening.
    EXPECT_NEAR(Remaining(kUnzoom), 10.0f, 1e-4f);

    RunSeconds(2.0f);  // 2 s after the countdown ended, the buttons work again
    EXPECT_TRUE(B::canUseBoosters);
    // The refilled ten seconds do not prolong the booster: the flag clears once the view is back,
    // and the time simply stays at 10.
    EXPECT_FALSE(Running(kUnzoom));
    EXPECT_NEAR(Remaining(kUnzoom), 10.0f, 1e-4f);  // nothing counts it down
    EXPECT_NEAR(CameraController::currentUnzoomValue, 0.0f, 1e-3f);
    RunSeconds(1.0f);
    EXPECT_NEAR(CameraController::currentUnzoomValue, 0.0f, 1e-3f);  // no new widening

    Click(kMagnet);
    // The request log was last cleared before the pickups, so a single entry also shows that
    // neither pickup asked for the activation sound.
    EXPECT_EQ(ActivationSounds(), (SoundLog{{SfxID::kBoosterActivated, 1.0f}}));
    EXPECT_EQ(Stock(kMagnet), 2);
    EXPECT_TRUE(Running(kMagnet));
}

TEST_F(BoosterButtonTest, SlowMotionSlowsTheCountdownsByTheSameFactor) {
    BuildWithPlayer({0, 0, 0, 1});
    // Set before the click so the whole countdown runs slowly: 50 s of real frames times 0.1 is 5
    // s off the ten.
    Engine::Time::timeScale = 0.1f;
    Click(kExtraSpeed);
    RunSeconds(50.0f);  // 5 s of game time
    EXPECT_TRUE(Running(kExtraSpeed));
    EXPECT_NEAR(Remaining(kExtraSpeed), 5.0f, 0.05f);
    EXPECT_NEAR(Fill(kExtraSpeed), 0.5f, 0.01f);
    // 99 real seconds make 9.9 s of game time, just short of the end; the 2 s after that bring it
    // to 10.1 s.
    RunSeconds(49.0f);
    EXPECT_TRUE(Running(kExtraSpeed));
    RunSeconds(2.0f);
    EXPECT_FALSE(Running(kExtraSpeed));
}

TEST_F(BoosterButtonTest, FactorsFollowTheRunningBoostersOnly) {
    BuildWithPlayer({0, 0, 0, 0});
    struct Step {
        const char* when;
        int activate;  // -1: none
        float seconds;
        float extraSpeed;
        int multiplier;
    };
    // The steps share one timeline. Extra speed starts at 0 s and the multiplier at 2 s; after the
    // third step the clock is at 5 s, after the fourth at 11 s, where speed is over but the
    // multiplier has run only 9 s, and after the fifth at 16 s, where both are over.
    const Step steps[] = {
        {"nothing runs", -1, 0.0f, 1.0f, 1},
        {"extra speed", kExtraSpeed, 2.0f, 1.5f, 1},
        {"both", kScoreMultiplier, 3.0f, 1.5f, 2},
        {"extra speed over", -1, 6.0f, 1.0f, 2},
        {"all over", -1, 5.0f, 1.0f, 1},
        {"unzoom and magnet change neither", kMagnet, 0.5f, 1.0f, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.when);
        // Activated directly rather than by click, because the stock is zero and the buttons would
        // refuse.
        if (s.activate >= 0) boosters->ActivateBoosterIngame(s.activate);
        if (s.activate == kMagnet) boosters->ActivateBoosterIngame(kUnzoom);
        RunSeconds(s.seconds);
        EXPECT_EQ(B::GetExtraSpeed(), s.extraSpeed);
        EXPECT_EQ(B::GetScoreMultiplier(), s.multiplier);
        // BoosterData must give the same factors as the controller at every step.
        EXPECT_EQ(BoosterData::GetExtraSpeed(), s.extraSpeed);
        EXPECT_EQ(BoosterData::GetScoreMultiplier(), s.multiplier);
    }
}

TEST_F(BoosterButtonTest, DevelopmentKeysAddThreeAndRefreshTheEnabledButtons) {
    BuildWithPlayer({5, 5, 0, 2});
    Button(kExtraSpeed).gameObject().SetActive(false);  // a hidden button hears nothing
    struct Press {
        Engine::Key key;
        int id;
        int stock;
        const char* shown;
    };
    // Stock and text differ only for the hidden button: 2 + 3 = 5 is saved, but its text still
    // reads 2. The others show their new sum, such as 0 + 3 = 3.
    const Press presses[] = {
        {Engine::Key::I, kMagnet, 8, "8"},
        {Engine::Key::U, kUnzoom, 8, "8"},
        {Engine::Key::O, kScoreMultiplier, 3, "3"},
        {Engine::Key::P, kExtraSpeed, 5, "2"},
    };

    // Not a development run: the keys do nothing.
    for (const Press& p : presses) {
        Engine::Input::SetKey(p.key, true);
        RunFrames(1);
        Engine::Input::SetKey(p.key, false);
    }
    EXPECT_EQ(Stock(kMagnet), 5);

    DevMode::enabled = true;
    for (const Press& p : presses) {
        SCOPED_TRACE(p.id);
        Engine::Log::Clear();
        Engine::Input::SetKey(p.key, true);
        RunFrames(1);
        Engine::Input::SetKey(p.key, false);
        // A frame with the key up ends this press before the next one; the count of one below also
        // shows that a press adds its three only once.
        RunFrames(1);
        EXPECT_EQ(Stock(p.id), p.stock);
        EXPECT_EQ(CountLog("BoosterID #" + std::to_string(p.id) + " amount increased by 3"), 1);
        EXPECT_EQ(AmountText(p.id), p.shown);
    }
    // The empty button came back to life.
    EXPECT_TRUE(Interactable(kScoreMultiplier));
    EXPECT_FLOAT_EQ(IconAlpha(kScoreMultiplier), 1.0f);
}

TEST_F(BoosterButtonTest, EmptyStockShowsAFadedButtonThatIgnoresClicks) {
    BuildWithPlayer({0, 2, 0, 0});
    // The magnet is left out because its stock of 2 makes it the contrast: same scene, but
    // clickable.
    for (int id : {kUnzoom, kScoreMultiplier, kExtraSpeed}) {
        EXPECT_EQ(AmountText(id), "0");
        EXPECT_FALSE(Interactable(id));
        EXPECT_FLOAT_EQ(IconAlpha(id), 0.3f);
        EXPECT_FLOAT_EQ(Fill(id), 0.0f);
    }
    EXPECT_TRUE(Interactable(kMagnet));
    SfxPlayer::requestLog.clear();
    Click(kUnzoom);
    EXPECT_TRUE(SfxPlayer::requestLog.empty());
    EXPECT_FALSE(Running(kUnzoom));
}

}  // namespace
}  // namespace Coilrush::Testing
