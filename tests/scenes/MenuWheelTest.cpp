// The wheel of fortune as the menu builds it, in a headless scene with the real effect player
// and a settable UTC clock: the cooldown a player sees when the panel opens, the spin's two
// tick sequences and its stop, and what each kind of prize stores.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/art/Sounds.h"
#include "game/common/DevMode.h"
#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "game/progression/WheelRules.h"
#include "game/progression/WofController.h"
#include "game/progression/WofItemController.h"
#include "game/scenes/MenuWheel.h"
#include "game/scenes/SceneAudio.h"
#include "game/shell/SfxPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/time/UtcClock.h"
#include "platform/ui/UIAnimator.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"
#include "tests/storage/TempFolder.h"
#include "tests/support/HeadlessFrame.h"

namespace Coilrush {
namespace {

constexpr std::int64_t kJan2026 = 1767225600;  // 2026-01-01 00:00:00 UTC
constexpr std::int64_t kJan2040 = 2208988800;
constexpr std::int64_t kNear2106Wrap = 4294967296LL + kWheelBaseUnixSeconds - 1200;
// The one second in 2106 whose stamp is 0, the stamp that means "never spun".
constexpr std::int64_t kStampIsZero = 4294967296LL + kWheelBaseUnixSeconds;

PreferenceStore& Prefs() {
    return PreferenceStore::Instance();
}

class MenuWheelTest : public HeadlessFrame {
  protected:
    void SetUp() override {
        HeadlessFrame::SetUp();
        Engine::UtcClock::Set(kJan2026);
        BuildSfxPlayer();
        auto* canvas =
            Engine::Scene::Current().CreateObject("Canvas")->AddComponent<Engine::UICanvas>();
        panel_ = Engine::UIRect::Create("WheelPanel", &canvas->transform());
        panel_->sizeDelta = {640.0f, 700.0f};
        panel_->gameObject().SetActive(false);  // the menu keeps it closed until its button
        BuildWheelOfFortune(panel_->transform());
        RunFrames(1);
    }

    // The wheel panel opens (and closes first when it is open), as the menu's buttons do.
    void Open() {
        panel_->gameObject().SetActive(false);
        panel_->gameObject().SetActive(true);
        RunFrames(1);
    }
    static WofController& Wheel() { return *WofController::instance.Get(); }

    // Spins so that the random draw lands on `slice`: the draw is the spin's only one.
    static void SpinTo(int slice) {
        std::uint64_t seed = 1;
        for (;; ++seed) {
            Engine::Random::Seed(seed);
            if (Engine::Random::Range(0, kWheelSlices) == slice) break;
        }
        Engine::Random::Seed(seed);
        Wheel().SpinTheWheel();
        ASSERT_EQ(WofController::spinResult, slice);
    }
    static int SliceOfType(WheelItemTypes type) {
        const auto& items = Wheel().wheelItems;
        for (std::size_t k = 0; k < items.size(); ++k)
            if (items[k].Get()->GetComponent<WofItemController>()->itemType == type)
                return static_cast<int>(k);
        ADD_FAILURE() << "no slice of type " << WheelItemTypeName(type);
        return 0;
    }
    static bool ResultShown() {
        Engine::GameObject* p = Wheel().ResultPanel.Get();
        return p && p->activeInHierarchy();
    }
    // Frames until the next result shows (its sound is asked for), at most five seconds' worth.
    static int FramesToResult() {
        const int before = Requests(SfxID::kPrize);
        int frames = 0;
        while (Requests(SfxID::kPrize) == before && frames < 300) {
            RunFrames(1);
            ++frames;
        }
        EXPECT_EQ(Requests(SfxID::kPrize), before + 1);
        EXPECT_TRUE(ResultShown());
        return frames;
    }
    static int Requests(int sfxID) {
        return static_cast<int>(std::count_if(SfxPlayer::requestLog.begin(),
                                              SfxPlayer::requestLog.end(),
                                              [sfxID](const auto& r) { return r.first == sfxID; }));
    }
    static bool ButtonReady() { return Wheel().spinButtonUI.Get()->interactable; }
    static std::string ButtonText() {
        Engine::UIText* t = Wheel().spinButtonNotreadyLabel.Get();
        return t->gameObject().activeInHierarchy() ? t->text : "SPIN!";
    }
    static bool Logged(const std::string& line) {
        for (const auto& l : Engine::Log::Lines())
            if (l.text == line) return true;
        return false;
    }

    Engine::UIRect* panel_ = nullptr;
};

TEST_F(MenuWheelTest, AFreshProfileSpinsAtOnceAndTheSpinLocksTheButtonForTheCooldown) {
    EXPECT_EQ(WofController::instance.Get(), nullptr);  // a closed panel has no live wheel yet
    Open();
    EXPECT_EQ(Prefs().GetInt(PrefKeys::kLastSpinTime, -1), 0);
    EXPECT_TRUE(Logged("Initial timestamp is saved: 0"));
    EXPECT_EQ(Wheel().wheelItems.size(), 16u);
    EXPECT_TRUE(WofController::canSpinTheWheel);
    EXPECT_TRUE(ButtonReady());
    EXPECT_EQ(ButtonText(), "SPIN!");

    // the panel stays open 5 s before the press: the label counts from the press
    Engine::UtcClock::Set(kJan2026 + 5);
    SfxPlayer::requestLog.clear();
    SpinTo(3);
    EXPECT_EQ(Prefs().GetInt(PrefKeys::kLastSpinTime, 0), SpinTimeStamp(kJan2026 + 5));
    EXPECT_FALSE(ButtonReady());
    EXPECT_EQ(ButtonText(), "NEXT SPIN IN   01:00:00");
    EXPECT_EQ(Requests(SfxID::kClick), 1);
    Wheel().SpinTheWheel();  // a second press while spinning does nothing
    EXPECT_EQ(Requests(SfxID::kClick), 1);
}

TEST_F(MenuWheelTest, ReopeningThePanelShowsTheTimeLeftAndNeverLocksLongerThanOneCooldown) {
    struct Case {
        const char* name;
        std::int64_t spinAt;
        std::int64_t reopenAt;
        const char* button;  // what the spin button shows
    };
    const Case cases[] = {
        {"59 minutes later", kJan2026, kJan2026 + 59 * 60, "NEXT SPIN IN   00:01:00"},
        {"60 minutes later", kJan2026, kJan2026 + 60 * 60, "SPIN!"},
        {"spun in 2040, 59 minutes later", kJan2040, kJan2040 + 59 * 60, "NEXT SPIN IN   00:01:00"},
        {"spun in 2040, 60 minutes later", kJan2040, kJan2040 + 60 * 60, "SPIN!"},
        {"across the 2106 wrap, 59 minutes later", kNear2106Wrap, kNear2106Wrap + 59 * 60,
         "NEXT SPIN IN   00:01:00"},
        {"across the 2106 wrap, 60 minutes later", kNear2106Wrap, kNear2106Wrap + 60 * 60, "SPIN!"},
        // saved a second later, as no spin may read back as never spun
        {"spun the second the stamp is 0, 59 minutes later", kStampIsZero, kStampIsZero + 59 * 60,
         "NEXT SPIN IN   00:01:01"},
        {"spun the second the stamp is 0, an hour and a second later", kStampIsZero,
         kStampIsZero + 3601, "SPIN!"},
        // last: the lines after the table go on from it
        {"clock set back a day", kJan2026, kJan2026 - 86400, "NEXT SPIN IN   01:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs().DeleteAll();
        Engine::UtcClock::Set(c.spinAt);
        Open();
        SpinTo(0);
        FramesToResult();
        Engine::UtcClock::Set(c.reopenAt);
        Open();
        EXPECT_EQ(ButtonText(), c.button);
        EXPECT_EQ(ButtonReady(), std::string(c.button) == "SPIN!");
    }
    // set back, the wheel counts one cooldown from the moment it saw the clock behind
    Engine::UtcClock::Set(kJan2026 - 86400 + 3599);
    Open();
    EXPECT_EQ(ButtonText(), "NEXT SPIN IN   00:00:01");
    Engine::UtcClock::Set(kJan2026 - 86400 + 3600);
    Open();
    EXPECT_TRUE(ButtonReady());
}

TEST_F(MenuWheelTest, TheWheelStopsOnTheChosenSliceAfterTheFakeSpin) {
    struct Case {
        int slice;
        float rotation;      // of the wheel body when the result shows
        int finalTicks;      // after the fake spin's twenty
        float pointerSpeed;  // while it sweeps
        float seconds;       // from the press to the result
    };
    const Case cases[] = {
        {0, 0.0f, 0, 0.0f, 2.1f},
        {15, -337.5f, 9, 338.5f / 360.0f, 3.0f},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slice);
        SfxPlayer::requestLog.clear();
        SpinTo(c.slice);
        Engine::UIAnimator* wheelAnim = Wheel().wheelAnimator.Get();
        EXPECT_TRUE(wheelAnim->enabled());
        EXPECT_EQ(wheelAnim->currentState(), "WheelFakeRotation");
        EXPECT_EQ(Wheel().wheelIndicatorAnimator.Get()->currentState(), "WheelIndicatorPivot");
        RunFrames(121);  // the stop begins two seconds after the press
        EXPECT_FALSE(wheelAnim->enabled());
        EXPECT_EQ(Requests(SfxID::kWheelTick), 20);
        EXPECT_FLOAT_EQ(Wheel().wheelIndicatorAnimator.Get()->speed(), c.pointerSpeed);

        const float seconds = (121 + FramesToResult()) * kFrame;
        EXPECT_NEAR(seconds, c.seconds, 2.5f * kFrame);
        EXPECT_FLOAT_EQ(Wheel().wheelBody.Get()->transform.localRotationZ, c.rotation);
        EXPECT_EQ(Wheel().wheelIndicatorAnimator.Get()->currentState(), "Idle");
        RunFrames(30);  // the last tick may land just after the result
        EXPECT_EQ(Requests(SfxID::kWheelTick), 20 + c.finalTicks);
        Wheel().CloseWheelResultPanel();
        RunFrames(31);
        EXPECT_FALSE(ResultShown());
    }
}

TEST_F(MenuWheelTest, EachPrizeShowsItsRecordAndAddsItsValueToItsKey) {
    struct Case {
        WheelItemTypes type;
        int spins;
        const char* key;  // null: nothing may be stored
        int stored;
    };
    const Case cases[] = {
        {NoPrize, 1, nullptr, 0},
        {CoinPrize_250x, 1, PrefKeys::kPlayerCoins, 250},
        {UnzoomBooster_1x, 2, "AvailableBoosterByID0", 2},  // two wins add twice
        {ExtraSpeedMultiplier_1x, 1, "AvailableBoosterByID3", 1},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(WheelItemTypeName(c.type));
        Prefs().DeleteAll();
        const WheelItemData record = Wheel().GetItemDataByType(c.type);
        for (int i = 0; i < c.spins; ++i) {
            SpinTo(SliceOfType(c.type));  // right after a result, as the W key does
            FramesToResult();
            EXPECT_EQ(Wheel().resultIconUI.Get()->sprite, record.wheelItemIcon);
            EXPECT_EQ(Wheel().resultValueUI.Get()->text,
                      "x" + std::to_string(record.wheelItemValue));
            EXPECT_EQ(Wheel().resultDescriptionUI.Get()->text, record.wheelItemDescription);
        }
        std::vector<std::string> stored = Prefs().Keys();
        std::erase(stored, PrefKeys::kLastSpinTime);
        if (c.key) {
            EXPECT_EQ(stored, std::vector<std::string>{c.key});
            EXPECT_EQ(Prefs().GetInt(c.key, 0), c.stored);
        } else {
            EXPECT_TRUE(stored.empty());
        }
    }
}

// A spin is paid the moment it starts, once, whatever becomes of the panel while it turns; a
// spin cut short shows its prize when the panel opens again.
TEST_F(MenuWheelTest, AStartedSpinPaysItsPrizeExactlyOnceWhateverThePanelDoes) {
    struct Case {
        const char* name;
        int closeAfter;   // frames after the press; -1: left open
        int reopenAfter;  // frames after the close
    };
    const Case cases[] = {
        {"left open to the end", -1, 0},
        {"closed at once", 0, 300},
        {"closed during the fake spin", 60, 300},
        {"closed during the sweep", 150, 300},
        {"closed and opened again before it would have stopped", 30, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs().DeleteAll();
        Open();
        SfxPlayer::requestLog.clear();
        const int slice = SliceOfType(CoinPrize_250x);
        SpinTo(slice);
        EXPECT_EQ(Prefs().GetInt(PrefKeys::kPlayerCoins, 0), 250) << "paid as it starts";
        EXPECT_TRUE(Wheel().ResultPending());
        if (c.closeAfter < 0) {
            FramesToResult();
        } else {
            RunFrames(c.closeAfter);
            panel_->gameObject().SetActive(false);
            RunFrames(c.reopenAfter);
            EXPECT_EQ(Requests(SfxID::kPrize), 0) << "nothing shows while closed";
            panel_->gameObject().SetActive(true);
            RunFrames(2);
            EXPECT_TRUE(ResultShown()) << "the prize shows as the panel opens";
            EXPECT_EQ(Requests(SfxID::kPrize), 1);
            EXPECT_FLOAT_EQ(Wheel().wheelBody.Get()->transform.localRotationZ,
                            SpinTargetAngle(slice));
        }
        EXPECT_EQ(Wheel().resultValueUI.Get()->text, "x250");
        EXPECT_FALSE(Wheel().ResultPending());
        // opened and closed again, and left to run: still paid once
        Open();
        RunFrames(300);
        EXPECT_EQ(Prefs().GetInt(PrefKeys::kPlayerCoins, 0), 250);
        EXPECT_EQ(Requests(SfxID::kPrize), 1);
        EXPECT_FALSE(ButtonReady());
    }
}

// A game ended mid-spin, however it ends, finds the prize and the cooldown on disk.
TEST_F(MenuWheelTest, TheSpinAndItsPrizeAreOnDiskTheMomentItStarts) {
    Engine::Testing::TempFolder folder;
    const std::string path = folder.File("prefs.json");
    Prefs().Open(path);
    Open();
    SpinTo(SliceOfType(CoinPrize_1000x));  // between frames: no end-of-frame save has run
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    const nlohmann::json saved = nlohmann::json::parse(text.str(), nullptr, false);
    ASSERT_TRUE(saved.is_object()) << text.str();
    EXPECT_EQ(saved.value("PlayerCoins", 0), 1000);
    EXPECT_EQ(saved.value("LastSpinTime", 0), SpinTimeStamp(kJan2026));
}

// The locked button is a clock: it counts down while the panel stays open and opens itself when
// the time is up.
TEST_F(MenuWheelTest, TheLockedButtonCountsDownEverySecondAndOpensWhenTheTimeIsUp) {
    Open();
    SpinTo(0);
    EXPECT_EQ(ButtonText(), "NEXT SPIN IN   01:00:00");
    struct Tick {
        int secondsAfterTheSpin;
        const char* button;
    };
    const Tick ticks[] = {
        {1, "NEXT SPIN IN   00:59:59"},  // while it still turns
        {2, "NEXT SPIN IN   00:59:58"},
        {30 * 60, "NEXT SPIN IN   00:30:00"},  // the result long
                                               // shown
        {3598, "NEXT SPIN IN   00:00:02"},
        {3599, "NEXT SPIN IN   00:00:01"},
        {3600, "SPIN!"},
    };
    for (const Tick& t : ticks) {
        SCOPED_TRACE(t.secondsAfterTheSpin);
        Engine::UtcClock::Set(kJan2026 + t.secondsAfterTheSpin);
        RunFrames(60);
        EXPECT_EQ(ButtonText(), t.button);
        EXPECT_EQ(ButtonReady(), std::string(t.button) == "SPIN!");
    }
}

TEST_F(MenuWheelTest, TheDevelopmentKeySpinsOnlyWithTheSwitch) {
    Open();
    for (bool dev : {false, true}) {
        DevMode::enabled = dev;
        Engine::Input::SetKey(Engine::Key::W, true);
        RunFrames(1);
        Engine::Input::SetKey(Engine::Key::W, false);
        RunFrames(1);
        EXPECT_EQ(WofController::spinResult >= 0, dev) << dev;
    }
}

}  // namespace
}  // namespace Coilrush
