// The menu scene as a player meets it, booted through "Init": real presses on its buttons open
// the panels they name, the mode buttons start their modes, and every button names the
// manager's method it calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/DevMode.h"
#include "game/progression/PreferenceStore.h"
#include "game/progression/WofController.h"
#include "game/progression/WofItemController.h"
#include "game/progression/XpManager.h"
#include "game/scenes/Scenes.h"
#include "game/shell/InitLoader.h"
#include "game/shell/MenuManager.h"
#include "game/shell/MusicPlayer.h"
#include "game/shell/SfxPlayer.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/frame/FrameLoop.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UIInputField.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"
#include "tests/support/HeadlessFrame.h"

namespace Coilrush {
namespace {

class MenuSceneTest : public HeadlessFrame {
  protected:
    void SetUp() override {
        HeadlessFrame::SetUp();
        RegisterScenes();
        Engine::SceneManager::Register("Game", [] {});  // the arena itself is not under test
    }
    // A normal start: the boot, the loading screen, then the menu and its opening rise.
    static void Boot() {
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Init"));
        for (int f = 0; f < 60 * 10 && Engine::SceneManager::ActiveSceneName() != "Menu"; ++f)
            RunFrames(1);
        ASSERT_EQ(Engine::SceneManager::ActiveSceneName(), "Menu");
        RunFrames(40);
    }
    static Engine::GameObject* Find(const char* name) {
        return Engine::Scene::Current().Find(name);
    }
    // A real press and release over a visible button, by default in its middle.
    static void Press(const char* name, float fx = 0.5f) {
        Engine::GameObject* go = Find(name);
        ASSERT_NE(go, nullptr) << name;
        const Engine::Rect r = go->GetComponent<Engine::UIRect>()->ScreenRect();
        Engine::Input::SetMousePosition({r.x + r.w * fx, r.y + r.h * 0.5f});
        Engine::Input::SetMouseButton(0, true);
        RunFrames(1);
        Engine::Input::SetMouseButton(0, false);
        RunFrames(1);
    }
    static bool Shown(const char* name) {
        Engine::GameObject* go = Find(name);
        return go && go->activeInHierarchy();
    }
};

TEST_F(MenuSceneTest, ButtonsOpenThePanelsTheyNameAndTheirCloseButtonsCloseThem) {
    Boot();
    struct Case {
        const char* button;
        const char* panel;
        const char* close;
        float pressAt = 0.5f;  // across the button
        int nextPresses = 0;   // a first-time reader earns the tutorial's close on its last slide
    };
    const std::vector<Case> cases = {
        {"PlayButton", "ModeSelectionPanel", "ModeSelectionPanel Close"},
        {"ProfileButton", "ProfilePanel", "ProfilePanel Close", 0.12f},  // the avatar, not the name
        {"WheelButton", "WheelPanel", "WheelPanel Close"},
        {"SettingsButton", "SettingPanel", "SettingPanel Close"},
        {"HelpButton", "HelpPanel", "HelpPanel Close", 0.5f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        EXPECT_FALSE(Shown(c.panel));
        Press(c.button, c.pressAt);
        EXPECT_TRUE(Shown(c.panel));
        RunFrames(30);
        for (int i = 0; i < c.nextPresses; ++i) {
            Press("HelpNextButton");
            RunFrames(20);
        }
        Press(c.close);
        RunFrames(40);
        EXPECT_FALSE(Shown(c.panel));
    }
    // the settings' two sub-panels open over it
    Press("SettingsButton");
    RunFrames(30);
    Press("ArenaFloorButton");
    EXPECT_TRUE(Shown("BgPanel"));
    RunFrames(30);
    Press("BgPanel Close");
    RunFrames(40);
    EXPECT_FALSE(Shown("BgPanel"));
    EXPECT_TRUE(Shown("SettingPanel"));
}

// The balance on the main screen sits beside the wheel: a coin prize must not wait for a reload,
// whether its result shows or the panel closes before it could.
TEST_F(MenuSceneTest, AWheelCoinPrizeShowsInTheMenuBalanceAtOnce) {
    PreferenceStore::Instance().SetInt("PlayerCoins", 40);
    Boot();
    const auto spinToA100CoinSlice = [] {
        WofController& wheel = *WofController::instance.Get();
        int slice = 0;
        for (std::size_t k = 0; k < wheel.wheelItems.size(); ++k)
            if (wheel.wheelItems[k].Get()->GetComponent<WofItemController>()->itemType ==
                CoinPrize_100x)
                slice = static_cast<int>(k);
        std::uint64_t seed = 1;
        while (true) {
            Engine::Random::Seed(seed);
            if (Engine::Random::Range(0, WofController::totalWheelItems) == slice) break;
            ++seed;
        }
        Engine::Random::Seed(seed);
        WofController::canSpinTheWheel = true;  // a second spin at once, as the W key allows
        wheel.SpinTheWheel();
    };
    const auto balance = [] { return MenuManager::instance->playerMoneyUI.Get()->text; };
    Press("WheelButton");
    RunFrames(30);
    spinToA100CoinSlice();
    EXPECT_EQ(PreferenceStore::Instance().GetInt("PlayerCoins", 0), 140) << "paid as it starts";
    EXPECT_EQ(balance(), "40") << "and shown with its result, not before";
    RunFrames(200);
    EXPECT_EQ(balance(), "140");
    Press("WheelResultClose");
    RunFrames(40);

    spinToA100CoinSlice();
    Press("WheelPanel Close");
    RunFrames(40);
    ASSERT_FALSE(Shown("WheelPanel"));
    EXPECT_EQ(balance(), "240");
}

TEST_F(MenuSceneTest, ModeButtonsStartTheirModeOnceTheTutorialWasSeen) {
    PreferenceStore::Instance().SetInt("TutorialIsShown", 1);
    const std::vector<std::pair<const char*, int>> cases = {{"TimedButton", 0},
                                                            {"EndlessButton", 1},
                                                            {"Big StartButton", 2},
                                                            {"Limited FoodButton", 3},
                                                            {"EliminationButton", 4}};
    for (const auto& [button, mode] : cases) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Menu"));
        PreferenceStore::Instance().SetInt("GameModeID", 9);
        RunFrames(40);
        Press("PlayButton");
        RunFrames(30);
        Press(button);
        EXPECT_EQ(PreferenceStore::Instance().GetInt("GameModeID"), mode);
        EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Menu") << "the press shows first";
        RunFrames(20);
        EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Game");
    }
}

TEST_F(MenuSceneTest, EveryVisibleButtonNamesAMethodAndTheShopButtonGoesToTheShopAndBack) {
    Boot();
    std::vector<Engine::UIButton*> buttons;
    Engine::Scene::Current().FindObjectsOfType(buttons);
    ASSERT_GE(buttons.size(), 8u);
    for (Engine::UIButton* b : buttons)
        EXPECT_FALSE(b->clickMethod.empty()) << b->gameObject().name;

    // No page named at build time: no More button leading nowhere. Quit ends a desktop game.
    EXPECT_EQ(Find("MoreGamesButton"), nullptr);
    EXPECT_TRUE(Shown("QuitButton"));

    Press("SkinsButton");
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Skins");
    RunFrames(20);
    Engine::Scene::Current().FindObjectsOfType(buttons);
    ASSERT_GE(buttons.size(), 14u) << "back, coins and a card per skin";
    for (Engine::UIButton* b : buttons)
        EXPECT_FALSE(b->clickMethod.empty()) << b->gameObject().name;
    Press("BackButton");
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Menu");
}

// With the development switch, R resets the experience; typed into the name it is a letter.
TEST_F(MenuSceneTest, DevelopmentKeysStandBackWhileTheNameIsBeingTyped) {
    DevMode::enabled = true;
    PreferenceStore::Instance().SetInt("PlayerCurrentXP", 500);
    Boot();
    auto tap = [](Engine::Key key, const char* text) {
        Engine::Input::SetKey(key, true);
        if (text) Engine::Input::AddTextInput(text);
        RunFrames(1);
        Engine::Input::SetKey(key, false);
        RunFrames(1);
    };
    Press("NameField");
    ASSERT_TRUE(Engine::UIInputField::AnyFocused());
    tap(Engine::Key::R, "R");
    tap(Engine::Key::W, "W");
    RunFrames(5);
    EXPECT_EQ(PreferenceStore::Instance().GetInt("PlayerCurrentXP", 0), 500);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Menu");
    tap(Engine::Key::Return, nullptr);
    EXPECT_EQ(PreferenceStore::Instance().GetString("PlayerName", ""), "YouRW");

    tap(Engine::Key::R, nullptr);  // the field is done: the shortcut is back
    RunFrames(5);
    EXPECT_EQ(PreferenceStore::Instance().GetInt("PlayerCurrentXP", -1), 0);
}

// The keyboard alone: the menu opens with its focus on PLAY, the modes panel on Timed, so
// Enter, Enter starts a Timed match; Escape closes a panel and the focus comes back to PLAY.
TEST_F(MenuSceneTest, EnterEnterStartsATimedMatchFromTheKeyboardAlone) {
    PreferenceStore::Instance().SetInt("TutorialIsShown", 1);
    PreferenceStore::Instance().SetInt("GameModeID", 3);
    Boot();
    auto tap = [](Engine::Key key) {
        Engine::Input::SetKey(key, true);
        RunFrames(1);
        Engine::Input::SetKey(key, false);
        RunFrames(1);
    };
    auto focused = [] {
        Engine::GameObject* f = Engine::UIEventSystem::FocusedObject();
        return f ? f->name : std::string("<none>");
    };
    EXPECT_EQ(focused(), "PlayButton");
    EXPECT_TRUE(Engine::UIEventSystem::FocusShown());
    tap(Engine::Key::Return);
    RunFrames(30);
    ASSERT_TRUE(Shown("ModeSelectionPanel"));
    EXPECT_EQ(focused(), "TimedButton");
    tap(Engine::Key::Escape);
    RunFrames(40);
    EXPECT_FALSE(Shown("ModeSelectionPanel"));
    EXPECT_EQ(focused(), "PlayButton");
    // the profile panel has only its close button: that is where the focus goes
    Press("ProfileButton", 0.12f);  // the avatar, not the name
    RunFrames(30);
    EXPECT_EQ(focused(), "ProfilePanel Close");
    tap(Engine::Key::Return);
    RunFrames(40);
    EXPECT_FALSE(Shown("ProfilePanel"));

    tap(Engine::Key::Return);
    RunFrames(30);
    tap(Engine::Key::Return);
    EXPECT_EQ(PreferenceStore::Instance().GetInt("GameModeID"), 0);
    RunFrames(20);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Game");
}

TEST_F(MenuSceneTest, TheCardShowsANameWholeOrEndsItInAnEllipsisInsideTheField) {
    struct Case {
        const char* name;
        std::string playerName;
        bool whole;
    };
    const Case cases[] = {
        {"a name in three scripts",
         "\xE8\x9B\x87 \xC3\x9Cn\xC3\xAF"
         "c\xC3\xB8"
         "d\xC3\xA9 \xF0\x9F\x90\x8D",
         true},
        {"a name far too long", "Maximiliana Wolkenstein-Featherstonehaugh the Unstoppable", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        PreferenceStore::Instance().SetString("PlayerName", c.playerName);
        Boot();
        auto* label = Find("PlayerName")->GetComponent<Engine::UIText>();
        ASSERT_EQ(label->text, c.playerName);
        const Engine::UIFrame frame = Engine::UIRect::FrameOf(label->gameObject());
        const std::string& shown = label->ShownText(frame);
        if (c.whole) {
            EXPECT_EQ(shown, c.playerName);
        } else {
            ASSERT_GT(shown.size(), 3u);
            EXPECT_EQ(shown.substr(shown.size() - 3), "\u2026");
            EXPECT_EQ(c.playerName.compare(0, shown.size() - 3, shown, 0, shown.size() - 3), 0);
        }
        const Engine::Rect field = Find("NameField")->GetComponent<Engine::UIRect>()->ScreenRect();
        const Engine::Rect drawn = label->DrawnRect(frame);
        EXPECT_GE(drawn.x, field.x);
        EXPECT_LE(drawn.x + drawn.w, field.x + field.w);
        EXPECT_FALSE(label->IsCut(frame));
    }
}

}  // namespace
}  // namespace Coilrush
