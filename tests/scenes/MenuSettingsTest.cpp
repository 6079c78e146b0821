// The menu's cosmetic settings as a player uses them: the swipe pages of skin choices with
// their threshold, snap and dots; the food skin and floor buttons with their frames, and the
// arena that wears the choice; the progress reset, its question and the first run after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/food/FoodController.h"
#include "game/progression/PreferenceStore.h"
#include "game/progression/WheelRules.h"
#include "game/progression/WofController.h"
#include "game/scenes/FoodTemplates.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/SkinArt.h"
#include "game/scenes/StateSnapshot.h"
#include "game/shell/ButtonStateController.h"
#include "game/shell/MusicPlayer.h"
#include "game/shell/ScrollBarMovemnt.h"
#include "game/shell/SkinButtonController.h"
#include "game/snakes/SkinManager.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/UtcClock.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "tests/scenes/MenuPanelFixture.h"
#include "tests/storage/TempFolder.h"

namespace Coilrush::Testing {
namespace {

class MenuSettingsTest : public MenuPanelFixture {
  protected:
    static PreferenceStore& Prefs() { return PreferenceStore::Instance(); }
    static void Click(const std::string& button) {
        Engine::GameObject* go = Find(button);
        ASSERT_NE(go, nullptr) << button;
        go->GetComponent<Engine::UIButton>()->Click();
    }
    // Whether a skin button shows the frame of the chosen one (the frame object is hidden
    // otherwise, so it is reached through its button).
    static bool Framed(const std::string& button) {
        Engine::GameObject* go = Find(button);
        EXPECT_NE(go, nullptr) << button;
        auto* sbc = go ? go->GetComponent<SkinButtonController>() : nullptr;
        Engine::GameObject* frame = sbc ? sbc->buttonSelectFrame.Get() : nullptr;
        EXPECT_NE(frame, nullptr) << button;
        return frame && frame->activeSelf() && sbc->isSelected;
    }
    // The scenes loaded from `act` on, until the menu is live again.
    static std::vector<std::string> ScenesLoadedBy(const std::function<void()>& act) {
        std::vector<std::string> loaded;
        const int id = Engine::SceneManager::AddSceneLoaded(
            [&loaded](const std::string& name) { loaded.push_back(name); });
        act();
        for (int f = 0; f < 120 && (loaded.empty() || loaded.back() != "Menu"); ++f) RunFrames(1);
        Engine::SceneManager::RemoveSceneLoaded(id);
        return loaded;
    }
    static bool LogHas(const std::string& text) {
        const auto& lines = Engine::Log::Lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const auto& l) { return l.text == text; });
    }
};

TEST_F(MenuSettingsTest, FloorPagesTurnOnlyOnASwipeLongerThanTheThresholdAndSnapWithTheirDots) {
    OpenMenu();
    Press("SettingsButton");
    RunFrames(30);
    Press("ArenaFloorButton");
    RunFrames(30);
    ASSERT_TRUE(Shown("BgPanel"));
    auto* pager = Find("PitPager")->GetComponent<ScrollBarMovemnt>();
    auto* pages = Find("PitPages")->GetComponent<Engine::UIRect>();
    ASSERT_EQ(pager->dots.size(), 2u);
    struct Swipe {
        const char* name;
        float lead;  // screen pixels from the press to where the drag begins (its threshold)
        float dx;    // from there; to the left shows the next page
        float step;  // pixels a frame after the drag began
        int page;
    };
    const std::vector<Swipe> swipes = {
        {"exactly the threshold to the left stays", -10.0f, -200.0f, 50.0f, 0},
        {"one pixel more turns the page", -10.0f, -201.0f, 50.0f, 1},
        {"past the last page snaps back", -10.0f, -400.0f, 50.0f, 1},
        {"exactly the threshold to the right stays", 10.0f, 200.0f, 50.0f, 1},
        {"one pixel more turns back", 10.0f, 201.0f, 50.0f, 0},
        {"before the first page snaps back", 10.0f, 400.0f, 50.0f, 0},
        // 205 px from the press in single pixels: the drag begins 10 px out, so only 195 count
        {"a slow 205 px swipe counts from the drag's start", -10.0f, -195.0f, 1.0f, 0},
    };
    // The press lands on a skin button: the button takes the press, the pager the drag.
    const Engine::Vec2 start = CentreOf("PitSkinButton0");
    for (const Swipe& s : swipes) {
        SCOPED_TRACE(s.name);
        Engine::Input::SetMousePosition(start);
        Engine::Input::SetMouseButton(0, true);
        RunFrames(1);
        // the pointer creeps a pixel a frame until the event system calls it a drag
        const float way = s.lead < 0.0f ? -1.0f : 1.0f;
        for (float x = way; std::abs(x) <= std::abs(s.lead); x += way) {
            Engine::Input::SetMousePosition({start.x + x, start.y});
            RunFrames(1);
        }
        const float from = start.x + s.lead;
        for (float moved = 0.0f; moved < std::abs(s.dx);) {
            moved = std::min(moved + s.step, std::abs(s.dx));
            Engine::Input::SetMousePosition({from + way * moved, start.y});
            RunFrames(1);
        }
        Engine::Input::SetMouseButton(0, false);
        RunFrames(1);
        EXPECT_EQ(pager->CurrentIndex(), s.page);
        RunFrames(30);  // the snap takes 0.3 s
        EXPECT_NEAR(pages->anchoredPosition.x, -1920.0f * static_cast<float>(s.page), 0.01f);
        EXPECT_EQ(pages->anchoredPosition.y, 0.0f);
        for (std::size_t d = 0; d < pager->dots.size(); ++d)
            EXPECT_EQ(pager->dots[d]->color,
                      static_cast<int>(d) == s.page ? pager->activeColor : pager->inactiveColor)
                << "dot " << d;
    }
    EXPECT_FALSE(Prefs().HasKey("SelectedPitSkinID")) << "a swipe is not a choice";
}

TEST_F(MenuSettingsTest, EachKindKeepsItsOwnChoiceAndFrameAndTheArenaWearsBoth) {
    OpenMenu();
    // both sub-panels at once, so the buttons of each kind hear every choice
    MenuManager::instance->DisplayBgPanel();
    MenuManager::instance->DisplayFoodPanel();
    RunFrames(30);
    struct Step {
        const char* button;  // none: nothing chosen yet
        bool realPress;      // else the button's own click, for one under the food panel
        int food, pit;       // the framed button of each kind
    };
    const std::vector<Step> steps = {
        {nullptr, false, 0, 0},          {"FoodSkinButton1", true, 1, 0},
        {"PitSkinButton3", false, 1, 3}, {"FoodSkinButton2", false, 2, 3},
        {"PitSkinButton2", false, 2, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.button ? s.button : "nothing chosen");
        if (s.button) {
            if (s.realPress)
                Press(s.button);
            else
                Click(s.button);
        }
        for (int id = 0; id < 4; ++id) {
            EXPECT_EQ(Framed("FoodSkinButton" + std::to_string(id)), id == s.food);
            EXPECT_EQ(Framed("PitSkinButton" + std::to_string(id)), id == s.pit);
        }
    }
    EXPECT_EQ(Prefs().GetInt("SelectedFoodSkinID", -1), 2);
    EXPECT_EQ(Prefs().GetInt("SelectedPitSkinID", -1), 2);
    EXPECT_TRUE(LogHas("Food skin button selected: #1"));
    EXPECT_TRUE(LogHas("Pit skin button selected: #3"));

    // the arena, built as a match builds it, lays the chosen floor and food
    Engine::SceneManager::Register("Game", BuildGameScene);
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Game"));
    RunFrames(5);
    ASSERT_TRUE(SkinManager::instance.Get());
    EXPECT_EQ(SkinManager::instance->gameBG->sprite.texture, SkinArt::FloorSprites()[2].texture);
    std::vector<FoodController*> food;
    Engine::Scene::Current().FindObjectsOfType(food);
    ASSERT_FALSE(food.empty());
    const auto& icons = (*FoodSkinsFromArt())[2].availableIcons;
    for (FoodController* item : {food.front(), food.back()}) {
        const auto* shape = item->shape.Get()->GetComponent<Engine::SpriteRenderer>();
        EXPECT_TRUE(std::any_of(icons.begin(), icons.end(), [&](const Engine::Sprite& icon) {
            return icon.texture == shape->sprite.texture;
        })) << "an item in another skin's icon";
    }
    const nlohmann::json state = BuildStateSnapshot();
    EXPECT_EQ(state["skins"]["food"], 2);
    EXPECT_EQ(state["skins"]["floor"], 2);
}

TEST_F(MenuSettingsTest, ResetProgressClearsTheStoreOnDiskAndStartsOverFromTheMenu) {
    Engine::Testing::TempFolder folder;
    const std::string path = folder.File("prefs.json");
    Prefs().Open(path);
    Prefs().SetInt("PlayerCoins", 900);
    Prefs().SetString("PlayerName", "Ada");
    Prefs().SetInt("TutorialIsShown", 1);
    OpenMenu();
    Press("SettingsButton");
    RunFrames(30);
    ASSERT_TRUE(Shown("ResetProgressButton"));

    Click("ResetProgressButton");
    RunFrames(20);
    EXPECT_EQ(Prefs().GetInt("PlayerCoins", 0), 900) << "the button only asks";
    const std::vector<std::string> loaded = ScenesLoadedBy([&] {
        Click("ResetConfirmButton");  // between frames: no end-of-frame save yet
        EXPECT_TRUE(Prefs().Keys().empty());
        std::ifstream file(path);
        std::stringstream onDisk;
        onDisk << file.rdbuf();
        EXPECT_EQ(onDisk.str().find("PlayerCoins"), std::string::npos) << onDisk.str();
        EXPECT_TRUE(LogHas("settings: all stored preferences were cleared"));
    });
    EXPECT_EQ(loaded, (std::vector<std::string>{"Init", "Menu"}))
        << "through the boot, as a first start goes";
    EXPECT_EQ(Engine::SceneManager::ActiveSceneBuildIndex(), 1);
    EXPECT_FALSE(Shown("SettingPanel")) << "a fresh menu, with its panels closed";
    RunFrames(10);
    EXPECT_EQ(MenuManager::instance->playerNameUI->text, "You");
}

// Wiping everything cannot be undone: the button asks, and every way of saying no keeps it all.
TEST_F(MenuSettingsTest, ResetAsksFirstAndEveryWayOfSayingNoKeepsTheProgress) {
    Prefs().SetInt("PlayerCoins", 900);
    OpenMenu();
    Press("SettingsButton");
    RunFrames(30);
    const auto key = [](auto set) {
        set(true);
        RunFrames(1);
        set(false);
        RunFrames(1);
    };
    struct No {
        const char* name;
        std::function<void()> say;
    };
    const std::vector<No> ways = {
        {"Cancel", [] { Press("ResetCancelButton"); }},
        {"Enter: Cancel is the default",
         [&] { key([](bool d) { Engine::Input::SetKey(Engine::Key::Return, d); }); }},
        {"Escape", [&] { key([](bool d) { Engine::Input::SetKey(Engine::Key::Escape, d); }); }},
        {"the pad's B",
         [&] { key([](bool d) { Engine::Input::SetPadButton(Engine::PadButton::B, d); }); }},
        {"a click beside the card",
         [] {
             // a press on the card itself is not one beside it
             Press("ResetConfirmDetail");
             ASSERT_TRUE(Shown("ResetConfirmPanel"));
             Engine::Input::SetMousePosition({12.0f, 12.0f});
             Engine::Input::SetMouseButton(0, true);
             RunFrames(1);
             Engine::Input::SetMouseButton(0, false);
             RunFrames(1);
         }},
    };
    for (const No& no : ways) {
        SCOPED_TRACE(no.name);
        Press("ResetProgressButton");
        RunFrames(20);
        ASSERT_TRUE(Shown("ResetConfirmPanel"));
        const Engine::UIText* question =
            Find("ResetConfirmQuestion")->GetComponent<Engine::UIText>();
        EXPECT_EQ(question->text, "Reset all progress?\nThis cannot be undone.");
        Engine::GameObject* cancel = Find("ResetCancelButton");
        EXPECT_EQ(Engine::UIEventSystem::FocusedObject(), cancel) << "the default answer";
        EXPECT_TRUE(Engine::UIEventSystem::FocusShown());
        no.say();
        RunFrames(5);
        EXPECT_FALSE(Shown("ResetConfirmPanel"));
        EXPECT_TRUE(Shown("SettingPanel")) << "back where the question was asked";
        EXPECT_EQ(Prefs().GetInt("PlayerCoins", 0), 900);
        EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Menu");
        EXPECT_FALSE(LogHas("settings: all stored preferences were cleared"));
    }
}

// After the wipe the game is as on its very first start, although the music player and the
// text size outlive every scene.
TEST_F(MenuSettingsTest, AResetStartsAFirstRunBoostersSwitchesOnNormalTextAndAFreeSpin) {
    Engine::UtcClock::Set(1767225600);  // 2026-01-01
    Prefs().SetInt("PlayerCoins", 900);
    Prefs().SetInt("Inited", 1);
    Prefs().SetInt("SoundState", 0);
    Prefs().SetInt("MusicState", 0);
    Prefs().SetInt("TextSize", 1);
    Prefs().SetInt("ReceivedFreeBoosters", 1);
    for (int id = 0; id < 4; ++id) Prefs().SetInt("AvailableBoosterByID" + std::to_string(id), 0);
    Prefs().SetInt("LastSpinTime", SpinTimeStamp(1767225600 - 60));  // spun a minute ago
    OpenMenu();
    ASSERT_FALSE(MusicPlayer::globalSoundState);
    ASSERT_TRUE(MusicPlayer::instance->musicSource().mute());
    ASSERT_GT(Engine::UIText::textScale, 1.0f);

    Press("SettingsButton");
    RunFrames(30);
    Press("ResetProgressButton");
    RunFrames(20);
    EXPECT_EQ(ScenesLoadedBy([] { Press("ResetConfirmButton"); }),
              (std::vector<std::string>{"Init", "Menu"}));
    RunFrames(40);

    for (int id = 0; id < 4; ++id)
        EXPECT_EQ(Prefs().GetInt("AvailableBoosterByID" + std::to_string(id), -1), 3) << id;
    EXPECT_FALSE(Prefs().HasKey("PlayerCoins"));
    EXPECT_FLOAT_EQ(Engine::UIText::textScale, 1.0f) << "large text is off";
    EXPECT_TRUE(MusicPlayer::globalSoundState) << "effects play";
    EXPECT_FALSE(MusicPlayer::instance->musicSource().mute()) << "music plays";

    // the switches show on, and one press turns a switch off
    Press("AudioButton");
    RunFrames(30);
    for (const char* name : {"SoundToggle", "MusicToggle"}) {
        SCOPED_TRACE(name);
        const auto* sw = Find(name)->GetComponent<ButtonStateController>();
        EXPECT_EQ(sw->currentState(), 1);
        EXPECT_EQ(Find(std::string(name) + "Icon")->GetComponent<Engine::UIImage>()->sprite,
                  sw->availableStates[1]);
    }
    Press("SoundToggleButton");
    EXPECT_FALSE(MusicPlayer::globalSoundState);
    EXPECT_EQ(Prefs().GetInt("SoundState", -1), 0);
    Press("MusicToggleButton");
    EXPECT_TRUE(MusicPlayer::instance->musicSource().mute());
    EXPECT_EQ(Prefs().GetInt("MusicState", -1), 0);

    // the wheel spins at once, as for a player who never spun it
    Press("AudioButton");
    RunFrames(40);
    Press("WheelButton");
    RunFrames(30);
    EXPECT_TRUE(WofController::instance->spinButtonUI->interactable);
    EXPECT_TRUE(Shown("SpinReadyLabel"));
}

}  // namespace
}  // namespace Coilrush::Testing
